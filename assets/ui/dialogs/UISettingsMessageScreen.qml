import Kit

// Closing it leaves the rule as it was.
MessageDialog {
    closable: true
}
