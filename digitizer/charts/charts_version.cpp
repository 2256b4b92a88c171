// The charts subsystem library; its parts come with their own changes.
namespace tracely {
int chartsLibraryMarker() { return 0; }
}  // namespace tracely
