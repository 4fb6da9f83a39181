// The playback library: libmpv wrappers and the player state holders live here.
namespace reelvault::player {
int moduleAnchor() {
    return 0;
}
} // namespace reelvault::player
