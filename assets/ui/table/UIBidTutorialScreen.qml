import QtQuick

// The guided game's picker looks like the one the player will meet afterwards.
UIBidScreen {}
