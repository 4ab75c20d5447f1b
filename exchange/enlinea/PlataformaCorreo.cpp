/*
 * Holds the fixed table of mail platforms, built at the first request, and looks entries up by
 * code.
 */
#include "enlinea/PlataformaCorreo.h"

const QList<PlataformaCorreo>& PlataformaCorreo::Todas() {
  static const QList<PlataformaCorreo> t = {
      {0, QStringLiteral("(Seleccionar)"), {}, 0, false, false},
      {2, QStringLiteral("Gmail"), QStringLiteral("smtp.gmail.com"), 465, true, true},
      {3, QStringLiteral("Outlook / Hotmail"), QStringLiteral("smtp-mail.outlook.com"), 25, true, true},
      {4, QStringLiteral("Otra plataforma"), {}, 0, false, false},
  };
  return t;
}

PlataformaCorreo PlataformaCorreo::DeCodigo(qint32 codigo) {
  for (const PlataformaCorreo& p : Todas())
    if (p.codigo == codigo) return p;
  // An unlisted code such as 1 falls back to the first entry, so "(Seleccionar)" must stay at the
  // head.
  return Todas().first();
}
