import Kit

// The look of UIMagicWandsBarRenderer.
DiamondsBar {
    picture: "ui/pictures/wand"
}
