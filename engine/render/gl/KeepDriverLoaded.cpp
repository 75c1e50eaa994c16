// The graphics driver is unloaded with the last context, and what its globals point to would then
// look lost to the leak checker. So a sanitized program never unloads a library.

#ifdef __has_feature
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) {
    return 0;
}

#endif
#endif
