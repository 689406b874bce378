// The SUV (its body "Car_Body" carries ten material slots, the paint in slot 8) and the hatchback (its body
// "carMesh001" is painted through slot 0). Wheels are separate parts.
#include "game/art/models/game_models.hpp"
#include "game/art/models/vehicle_kit.hpp"

namespace gameart::models {

using namespace rw;
using namespace rw::models;

namespace {
// Material slot numbers for the parts of a body, as indexes into the material list that the maker
// passes to part(). Several parts may share a slot. The initialisers are positional, so the order
// of the fields matters.
struct CarSlots {
    int paint, glass, chrome, head, tail, black, extra, plate, indicator, under;
};

// Measures of a car whose front points along +z, with y up from the ground. sill, beltFront,
// beltRear, roof and rearTop are heights, while hoodEnd and screenTop are positions along z.
struct CarShape {
    float halfWidth, length, sill, beltFront, beltRear, roof, hoodEnd, screenTop, rearTop, wheelR;
    std::vector<float> axles;
};

// Body panels, greenhouse, lights and trim of a car, in the slots given.
void carBody(MeshBuilder& b, const CarShape& s, const CarSlots& k) {
    // The body is centred on z = 0: a length of 4.6 puts the nose at 2.3 and the tail at -2.3. The
    // greenhouse is 0.1 narrower on each side.
    const float f = s.length * 0.5f, r = -s.length * 0.5f, hw = s.halfWidth, gw = hw - 0.1f;
    b.slot(k.paint);
    b.extrudeX({{r, s.sill}, {f, s.sill}, {f + 0.05f, s.sill + 0.4f}, {f - 0.1f, s.beltFront}, {r, s.beltRear},
                {r - 0.04f, s.sill + 0.45f}},
               -hw, hw);
    // Profile points are (z, y). They run from the windscreen's foot to its top, the roof's rear
    // edge, then the top and foot of the rear window. The glass below picks its edges by index, so
    // keep this order.
    const std::vector<Vec2> green = {{s.hoodEnd, s.beltFront + 0.02f}, {s.screenTop, s.roof}, {r + 0.35f, s.roof},
                                     {r + 0.05f, s.rearTop}, {r + 0.02f, s.beltRear}};
    b.extrudeX(green, -gw, gw);
    // glass, a hair outside the greenhouse faces
    b.slot(k.glass);
    auto lerp = [](Vec2 a, Vec2 c, float t) { return a + (c - a) * t; };
    {
        // Taking the edge from 10 to 90 percent leaves a painted frame above and below the glass.
        const Vec2 a = lerp(green[0], green[1], 0.1f), c = lerp(green[0], green[1], 0.9f);
        // The normal points forwards and up, as the screen leans back. Without the 0.015 offset
        // the glass would lie in the same plane as the paint and the two would flicker.
        const Vec2 n = glm::normalize(Vec2(c.y - a.y, -(c.x - a.x))) * 0.015f;
        b.quad({-gw + 0.08f, a.y + n.y, a.x + n.x}, {gw - 0.08f, a.y + n.y, a.x + n.x}, {gw - 0.08f, c.y + n.y, c.x + n.x},
               {-gw + 0.08f, c.y + n.y, c.x + n.x});
        const Vec2 ra = lerp(green[3], green[4], 0.15f), rc = lerp(green[3], green[4], 0.85f);
        // Starts at +x, where the windscreen starts at -x, so that this pane faces backwards.
        b.quad({gw - 0.1f, rc.y, rc.x - 0.015f}, {-gw + 0.1f, rc.y, rc.x - 0.015f}, {-gw + 0.1f, ra.y, ra.x - 0.015f},
               {gw - 0.1f, ra.y, ra.x - 0.015f});
    }
    for (float side : {-1.f, 1.f}) {
        const float x = side * (gw + 0.012f), y0 = s.beltFront + 0.08f, y1 = s.roof - 0.07f;
        const float zf0 = s.hoodEnd - 0.15f, zf1 = s.screenTop - 0.1f, zb = r + 0.4f;
        // Centre of the pillar. For the SUV zf1 is 0.4 and zb is -1.9, so zm is -0.675 and the
        // pillar runs from -0.615 to -0.735.
        const float zm = (zf1 + zb) * 0.45f;
        // two side windows with a pillar between them
        Vec3 a{x, y0, zf0}, bb{x, y1, zf1}, c{x, y1, zm + 0.06f}, d{x, y0, zm + 0.06f};
        Vec3 e{x, y0, zm - 0.06f}, g{x, y1, zm - 0.06f}, h{x, y1, zb + 0.1f}, i{x, y0, zb};
        // Mirroring a pane in x turns its winding round, so the left side lists the corners in the
        // opposite order to keep the glass facing outwards.
        if (side > 0) {
            b.quad(a, d, c, bb);
            b.quad(e, i, h, g);
        } else {
            b.quad(d, a, bb, c);
            b.quad(i, e, g, h);
        }
    }
    b.slot(k.black);
    b.box({0, s.sill + 0.12f, f + 0.06f}, {hw * 2 + 0.04f, 0.26f, 0.16f});  // bumpers
    b.box({0, s.sill + 0.12f, r - 0.06f}, {hw * 2 + 0.04f, 0.26f, 0.16f});
    for (float side : {-1.f, 1.f}) {
        b.box({side * (hw + 0.02f), s.sill + 0.05f, (f + r) * 0.5f}, {0.04f, 0.14f, s.length * 0.55f});  // sills
        for (float z : s.axles) {
            // wheel arch trim
            for (int q = 0; q < 5; ++q) {
                // Five steps of 30 degrees cover 15 to 165 degrees, the arc over the top of the
                // wheel. The arch is centred at height wheelR because the wheel stands on y = 0.
                const float a0 = glm::radians(15.f + 30.f * float(q)), a1 = glm::radians(15.f + 30.f * float(q + 1));
                const float rr = s.wheelR + 0.07f;
                const float x0 = side * (hw + 0.01f);
                Vec3 p0{x0, s.wheelR + std::sin(a0) * rr, z + std::cos(a0) * rr};
                Vec3 p1{x0, s.wheelR + std::sin(a1) * rr, z + std::cos(a1) * rr};
                // The outer edge lies 0.04 further out sideways and 0.08 further from the axle.
                // For a wheel radius of 0.4 the trim goes from 0.47 to 0.55.
                Vec3 p0o = p0 + Vec3(side * 0.04f, 0, 0) + glm::normalize(Vec3(0, p0.y - s.wheelR, p0.z - z)) * 0.08f;
                Vec3 p1o = p1 + Vec3(side * 0.04f, 0, 0) + glm::normalize(Vec3(0, p1.y - s.wheelR, p1.z - z)) * 0.08f;
                b.quad(p0, p0o, p1o, p1);  // thin trim: both faces
                b.quad(p0o, p0, p1, p1o);
            }
        }
        b.box({side * (hw + 0.1f), s.beltFront + 0.12f, s.hoodEnd - 0.05f}, {0.14f, 0.1f, 0.06f});  // mirrors
    }
    b.slot(k.chrome);
    b.box({0, s.sill + 0.35f, f + 0.03f}, {hw, 0.16f, 0.04f});  // grille
    b.slot(k.head);
    for (float side : {-1.f, 1.f}) b.box({side * (hw - 0.22f), s.sill + 0.42f, f + 0.01f}, {0.3f, 0.1f, 0.04f});
    b.slot(k.tail);
    for (float side : {-1.f, 1.f}) b.box({side * (hw - 0.12f), s.beltRear - 0.12f, r - 0.01f}, {0.22f, 0.14f, 0.04f});
    b.slot(k.indicator);
    for (float side : {-1.f, 1.f}) b.box({side * (hw - 0.02f), s.sill + 0.42f, f - 0.06f}, {0.06f, 0.06f, 0.1f});
    b.slot(k.plate);
    // The rear bumper ends at r - 0.14 and the plate fills r - 0.14 to r - 0.15, so it lies just
    // behind the bumper's face.
    b.box({0, s.sill + 0.3f, r - 0.145f}, {0.5f, 0.12f, 0.01f});
    b.slot(k.under);
    b.box({0, s.sill - 0.05f, (f + r) * 0.5f}, {hw * 1.6f, 0.1f, s.length * 0.8f});
}
}  // namespace

Model makeSuv() {
    const std::string n = "suv";
    Model m;
    m.name = n;
    const WheelLayout wheels{0.4f, 0.3f, 0.82f, {1.38f, -1.42f}};
    m.root = pivot(n, Vec3(0));
    MeshBuilder b(n + "/Car_Body");
    // Wheel radius and axle positions come from the wheel layout, so the arches follow the wheels
    // when the layout changes.
    const CarShape shape{0.95f, 4.6f, 0.38f, 1.12f, 1.16f, 1.82f, 1.05f, 0.5f, 1.7f, wheels.radius, wheels.axlesZ};
    // slots: 0 chrome, 1 glass, 2 headlights, 3 tail lights, 4 black trim, 5 spare wheel, 6 indicators,
    // 7 number plate, 8 paint, 9 underbody
    carBody(b, shape, {8, 1, 0, 2, 3, 4, 5, 7, 6, 9});
    b.slot(0);
    // The rails' height is a fixed number set just above the roof at 1.82; a change of the roof
    // height has to be carried over here.
    for (float side : {-1.f, 1.f}) b.box({side * 0.7f, 1.87f, -0.55f}, {0.05f, 0.06f, 2.2f});  // roof rails
    b.slot(5);
    // The quarter turn points the cylinder's axis along z, so the spare wheel lies flat against
    // the tail. Its width of 0.24 around z = -2.42 puts the inner face at -2.3, the end of the
    // body.
    b.push(at({0, 0.98f, -2.42f}) * rotY(90));
    b.cylinderX({0, 0, 0}, 0.34f, 0.24f, 14);
    b.pop();
    // A slot number is a position in this list: paint is slot 8 and "paint_blue" is entry 8,
    // counting from 0. Reordering the list means changing the slots given to carBody as well.
    m.root.children.push_back(part("Car_Body", Vec3(0), finish(b),
                                   {"chrome", "glass", "headlight", "taillight", "plastic_black", "rubber",
                                    "indicator", "plate", "paint_blue", "metal_dark"}));
    addWheels(m.root, n, wheels);
    return m;
}

Model makeHatchback() {
    const std::string n = "hatchback";
    Model m;
    m.name = n;
    const WheelLayout wheels{0.33f, 0.24f, 0.74f, {1.22f, -1.2f}};
    m.root = pivot(n, Vec3(0));
    MeshBuilder b(n + "/carMesh001");
    // The same body builder with smaller measures: a length of 3.9 puts nose and tail at 1.95 and
    // -1.95.
    const CarShape shape{0.86f, 3.9f, 0.3f, 0.9f, 0.98f, 1.48f, 0.85f, 0.1f, 1.2f, wheels.radius, wheels.axlesZ};
    // slots: 0 paint, 1 glass, 2 chrome, 3 headlights, 4 tail lights, 5 black trim
    carBody(b, shape, {0, 1, 2, 3, 4, 5, 5, 2, 3, 5});
    // Six materials serve the whole car because parts share slots: the plate takes the chrome of
    // slot 2, the indicators the headlights' slot 3, and the underbody the black trim of slot 5.
    m.root.children.push_back(part("carMesh001", Vec3(0), finish(b),
                                   {"paint_red", "glass", "chrome", "headlight", "taillight", "plastic_black"}));
    addWheels(m.root, n, wheels);
    return m;
}

}  // namespace gameart::models
