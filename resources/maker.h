/* The maker's name and web address, shared by the Windows resources and the programs.
   Plain C preprocessor definitions so that windres can read them too. */
#ifndef MONVIRTA_MAKER_H
#define MONVIRTA_MAKER_H

#define MONVIRTA_MAKER_NAME "Trevalk"
#define MONVIRTA_MAKER_URL "https://monvirta.trevalk.es/"

#endif
