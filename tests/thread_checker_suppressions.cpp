// What the thread checker cannot see, and so reports as races that are none. It applies only to a
// build with the checker; the list is linked into the test binary whole.

#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() {
  // The C library sets up the local time zone under a lock of its own, which the checker does not
  // see: two archives opened at once on two workers both reach it.
  // The loopback test server's library is built without the checker, so the synchronisation of its
  // worker threads is invisible to it.
  return "race:tzset_internal\n"
         "race:libcpp-httplib.so\n";
}
#endif
