// The build's version, replaced by the bundler with the CMake project's version.
declare const __DOVRIKA_VERSION__: string;
