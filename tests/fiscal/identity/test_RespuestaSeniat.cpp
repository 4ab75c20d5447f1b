// Reading the SENIAT's answer page: the registered name beside the id, a
// trade name in parentheses, the withholding agent and its percentage, the
// full RIF given back for a cédula, and the pages that mean "not found".
#include <gtest/gtest.h>

#include "identity/RespuestaSeniat.h"

namespace {

// An answer page as the search shows it for one taxpayer.
QString pagina(const QString& cuerpo) {
  return QStringLiteral("<html><body><table><tr><td><font><b>") + cuerpo +
         QStringLiteral("</b></font></td></tr></table></body></html>");
}

const QString kAgente = QStringLiteral(
    "<p>Actividad Económica: Comercio y Agente de Retención del IVA</p>"
    "<p>Este contribuyente requiere la retención del 75% del impuesto causado</p>");

TEST(RespuestaSeniat, TablaDePaginas) {
  struct Caso {
    const char* nombre;
    QString pagina;
    const char* id;
    bool cedula;
    bool encontrado;
    const char* registrado;
    const char* parentesis;
    bool agente;
    qint64 porcentajeDiezmilesimas;
    const char* rif;
  };
  const Caso casos[] = {
      {"RIF with a plain name", pagina(QStringLiteral("J123456784&nbsp;  COMERCIAL EL SOL, C.A.  ")), "J123456784",
       false, true, "COMERCIAL EL SOL, C.A.", "", false, 0, ""},
      {"trade name in parentheses after the name",
       pagina(QStringLiteral("J123456784&nbsp;INVERSIONES ABC, C.A. (TIENDA LA ESQUINA)")), "J123456784", false, true,
       "INVERSIONES ABC, C.A.", "TIENDA LA ESQUINA", false, 0, ""},
      {"the page begins with the parentheses",
       pagina(QStringLiteral("J123456784&nbsp;(PANADERIA LA ESPIGA) OTRO")), "J123456784", false, true,
       "PANADERIA LA ESPIGA", "PANADERIA LA ESPIGA", false, 0, ""},
      {"short text in parentheses is no trade name",
       pagina(QStringLiteral("J123456784&nbsp;DISTRIBUIDORA XYZ (DXZ)")), "J123456784", false, true,
       "DISTRIBUIDORA XYZ", "", false, 0, ""},
      {"only a short text in parentheses: nothing found",
       pagina(QStringLiteral("J123456784&nbsp;(ABC)")) + kAgente, "J123456784", false, false, "", "", false, 0, ""},
      {"withholding agent at 75 %", pagina(QStringLiteral("J123456784&nbsp;GRAN EMPRESA, S.A.")) + kAgente,
       "J123456784", false, true, "GRAN EMPRESA, S.A.", "", true, 7500, ""},
      {"withholding at 100 %",
       pagina(QStringLiteral("G200000015&nbsp;MINISTERIO")) +
           QStringLiteral("requiere la retención del 100% del impuesto causado"),
       "G200000015", false, true, "MINISTERIO", "", false, 10000, ""},
      {"a percentage that is no number stays 0",
       pagina(QStringLiteral("J123456784&nbsp;EMPRESA")) +
           QStringLiteral("requiere la retención del setenta y cinco% del impuesto causado"),
       "J123456784", false, true, "EMPRESA", "", false, 0, ""},
      {"taxpayer does not exist",
       pagina(QStringLiteral("J123456784&nbsp;No existe el contribuyente solicitado")) + kAgente, "J123456784",
       false, false, "", "", false, 0, ""},
      {"the id is not on the page", pagina(QStringLiteral("J999999999&nbsp;OTRO")), "J123456784", false, false, "",
       "", false, 0, ""},
      {"empty page", QString(), "J123456784", false, false, "", "", false, 0, ""},
      {"markers are case-sensitive", pagina(QStringLiteral("j123456784&nbsp;EMPRESA")), "J123456784", false, false,
       "", "", false, 0, ""},
      {"cedula gives back its RIF", pagina(QStringLiteral("V012345670&nbsp;PEREZ JUAN")), "V01234567", true, true,
       "PEREZ JUAN", "", false, 0, "V012345670"},
      {"cedula without a check digit on the page", pagina(QStringLiteral("V01234567&nbsp;PEREZ JUAN")), "V01234567",
       true, true, "PEREZ JUAN", "", false, 0, ""},
      {"cedula of someone who does not exist",
       pagina(QStringLiteral("V012345670&nbsp;No existe el contribuyente")), "V01234567", true, false, "", "", false,
       0, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const RespuestaSeniat r(k.pagina, QString::fromUtf8(k.id), k.cedula);
    EXPECT_EQ(r.Encontrado(), k.encontrado);
    EXPECT_EQ(r.Nombre(), QString::fromUtf8(k.registrado));
    EXPECT_EQ(r.NombreEntreParentesis(), QString::fromUtf8(k.parentesis));
    EXPECT_EQ(r.EsAgenteDeRetencion(), k.agente);
    EXPECT_EQ(r.PorcentajeRetencion().diezmilesimas(), k.porcentajeDiezmilesimas);
    EXPECT_EQ(r.RifDevuelto(), QString::fromUtf8(k.rif));
  }
}

}  // namespace
