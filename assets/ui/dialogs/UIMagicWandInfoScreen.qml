import Kit

MessageDialog {
    picture: "ui/pictures/wand"
}
