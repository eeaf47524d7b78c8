// Keeps the core library non-empty until the windows land.
namespace zqb_placeholder { int unused = 0; }
