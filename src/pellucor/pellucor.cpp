// The pellucor layer; its code lives in the folders beside this file.
