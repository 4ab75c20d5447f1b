/*
 * Builds the driver's settings from the workstation's registry values. Each value is read with its
 * default and then narrowed to what the driver accepts, so a stored value out of range falls back
 * instead of reaching the printer code. Without a running application the struct's own defaults
 * are returned.
 */
#include "drivers/bmc/AjustesBMC.h"

#include <QVariant>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "clsZelVuzazir.h"

namespace {
const QString kSeccionBMC = QStringLiteral("IFBMC");
const QString kSeccionIF = QStringLiteral("Impresora Fiscal");

qint64 Numero(clsZelVuzazir& zel, const QString& seccion, const QString& nombre, qint64 porDefecto) {
  QVariant v;
  zel.Registro_GetValor(seccion, nombre, v, eNumerico, static_cast<qlonglong>(porDefecto));
  bool ok = false;
  const qint64 n = v.toLongLong(&ok);
  // Stored text that is not a number counts as missing and gives the default.
  return ok ? n : porDefecto;
}
}  // namespace

QString AjustesBMC::ClaveDesdeNumero(qint64 numero) {
  // Five digits must hold the key, and 99999 is refused as well: 42 gives "00042", while -1 or
  // 99999 gives an empty key, which means no identification.
  if (numero < 0 || numero > 99998) return {};
  return QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0'));
}

AjustesBMC AjustesBMC::Leer() {
  AjustesBMC a;
  Aplicacion* app = AplicacionActual::get();
  if (!app || !app->Zel()) return a;
  clsZelVuzazir& z = *app->Zel();
  a.LineasRenglon = static_cast<qint32>(Numero(z, kSeccionBMC, QStringLiteral("Lineas Renglon"), 6));
  a.ClaveCajero = ClaveDesdeNumero(Numero(z, kSeccionBMC, QStringLiteral("Clave Cajero"), kClaveCajeroPredeterminada));
  a.Modelo = static_cast<qint32>(Numero(z, kSeccionBMC, QStringLiteral("Modelo"), 0));
  {
    QVariant v;
    z.Registro_GetValor(kSeccionBMC, QStringLiteral("PAIS"), v, eCadena, QStringLiteral("ve"));
    // Spaces and case are ignored, so " PA " reads as "pa"; anything else becomes "ve".
    const QString p = v.toString().trimmed().toLower();
    a.Pais = p == QLatin1String("pa") ? p : QStringLiteral("ve");
  }
  a.ImprimirCodigoItem = Numero(z, kSeccionIF, QStringLiteral("Imprimir Codigo Item"), 0) == 1;
  a.ForzarNoACK = Numero(z, kSeccionBMC, QStringLiteral("FORZARNOACK"), 0) == 1;
  const qint64 ni = Numero(z, kSeccionBMC, QStringLiteral("NOINCLUIDO"), 0);
  a.NoIncluido = (ni == 1 || ni == 2) ? static_cast<qint32>(ni) : 0;
  a.PunteroTotal = static_cast<qint32>(Numero(z, kSeccionBMC, QStringLiteral("PUNTEROTOTAL"), 0));
  const qint64 c = Numero(z, kSeccionBMC, QStringLiteral("Copias"), 0);
  // Out of range means no copies rather than the nearest limit: 7 gives 0, not 4.
  a.Copias = (c >= 0 && c <= 4) ? static_cast<qint32>(c) : 0;
  a.ReconoceDatosCliente = Numero(z, kSeccionBMC, QStringLiteral("RECONOCEDATOSCLIENTE"), 0) == 1;
  const qint64 col = Numero(z, kSeccionIF, QStringLiteral("Columnas Display"), 20);
  a.ColumnasDisplay = col == 16 ? 16 : 20;
  return a;
}
