// The tintfold layer; its code lives in the folders beside this file.
