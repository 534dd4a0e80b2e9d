# fail.cmake: a test that fails with its reason, where its program cannot run.
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DREASON=TEXT -P fail.cmake
message(FATAL_ERROR "${REASON}")
