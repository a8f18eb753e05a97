import Kit

MessageDialog {}
