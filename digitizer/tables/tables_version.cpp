// The tables subsystem library; its parts come with their own changes.
namespace tracely {
int tablesLibraryMarker() { return 0; }
}  // namespace tracely
