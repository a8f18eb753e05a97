import Kit

MessageDialog {
    picture: "ui/pictures/broken-spade"
    acceptKind: "danger"
}
