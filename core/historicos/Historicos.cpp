#include "historicos/Historicos.h"

#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {
const QString kColumna = QStringLiteral("RenglonesArchivados");
}

bool Historicos::LeerRenglonesArchivados(const clsRecordset&, const clsSQLSyntaxEngine*) { return true; }

void Historicos::MarcarRenglonesArchivados(clsRecordset& rs, bool Valor, const clsSQLSyntaxEngine* sintaxis) {
  if (!rs.EstaAbierto() || !rs.ExisteCampo(kColumna)) return;
  if (!rs.EnEdicion() && (rs.Eof() || rs.Bof())) return;
  // The value a recordset Boolean field takes is the same in every dialect.
  const clsSQLSyntaxEngine porDefecto;
  const clsSQLSyntaxEngine& s = sintaxis ? *sintaxis : porDefecto;
  // As a plain integer: the drivers bind an unsigned char as a character.
  rs.EstablecerValor(kColumna, QVariant(static_cast<int>(s.BoolOLEDBRs(Valor))));
}
