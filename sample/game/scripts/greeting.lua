return "Good evening from the packaged scripts."
