// The foundation framework's library; its services live in the folders
// beside this file.
