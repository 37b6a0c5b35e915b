// Tests of the GUI source text: parsing, refusals with file and line, printing.
