// The headless backend draws and plays nothing; its pieces arrive with the frame loop.
namespace backend {
const char* HeadlessName() { return "headless"; }
}  // namespace backend
