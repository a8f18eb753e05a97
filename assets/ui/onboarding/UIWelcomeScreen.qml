Welcome {}
