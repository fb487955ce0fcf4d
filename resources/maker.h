/* The maker's name, web address and credits, shared by the Windows resources and the
   Linux program. Plain C preprocessor definitions so that windres can read them too. */
#ifndef MONVIRTA_MAKER_H
#define MONVIRTA_MAKER_H

#define MONVIRTA_MAKER_NAME "Trevalk"
#define MONVIRTA_MAKER_URL "https://monvirta.trevalk.es/"
#define MONVIRTA_CREDITS \
  "Trevalk, 2001-2026. Programa gratuito de libre distribución."

#endif
