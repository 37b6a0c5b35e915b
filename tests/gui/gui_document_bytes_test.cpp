// Tests of GUI documents against stored bytes: writing, decoding, the checks.
