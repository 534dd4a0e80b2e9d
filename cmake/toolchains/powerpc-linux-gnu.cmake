# powerpc-linux-gnu.cmake: 32-bit big-endian PowerPC.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name powerpc)
set(vwarnc_target_triplet powerpc-linux-gnu)
set(vwarnc_target_qemu qemu-ppc)
set(vwarnc_target_processor powerpc)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# -fno-plt and -mlongcall load each callee from its PLT slot (PLT16_HA/LO,
# marked PLTSEQ and PLTCALL for the linker).
set(vwarnc_abi_elf "ELF32 big PowerPC")
set(vwarnc_abi_pic_relocs "R_PPC_(REL16_HA|REL16_LO|REL16|REL24|PLTREL24|GOT16|GOT16_LO|GOT16_HA|REL32|PLT16_HA|PLT16_LO|PLTSEQ|PLTCALL)")
set(vwarnc_abi_absolute_reloc "R_PPC_ADDR16_")
set(vwarnc_abi_call_flags "-fno-plt -mlongcall")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_PPC_ADDR32")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
