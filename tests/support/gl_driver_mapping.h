#pragma once
// The sanitizer lane's leak report names a library only while it is mapped. Mesa unloads its
// OpenGL driver when the X display closes, before that report, so the driver's own leftovers
// would show up under no name and tests/sanitize/lsan.supp could not list them.

// Under AddressSanitizer: keeps every OpenGL driver loaded so far mapped until the process
// ends. Call it before the application object goes (a test's cleanupTestCase()). Does nothing
// in other builds.
void keepOpenGLDriversMapped();
