// The handoff subsystem library; its parts come with their own changes.
namespace tracely {
int handoffLibraryMarker() { return 0; }
}  // namespace tracely
