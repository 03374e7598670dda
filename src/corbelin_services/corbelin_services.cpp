// The corbelin_services layer; its code lives in the folders beside this file.
