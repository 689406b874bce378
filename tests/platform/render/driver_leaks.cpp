// Mesa's software GL driver keeps allocations it never frees and unloads itself before the leak check runs,
// so its frames cannot be named in a suppression list. Leak checking is therefore off in the programs that
// open a GL context (address and undefined-behaviour checks stay on); the CPU-side code they use is
// leak-checked by the other test programs.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
