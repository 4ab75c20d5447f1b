/*
 * Converts between content units and states one content as a fraction of another. CodigoMedida
 * turns a text into a code, the codes index a table of factors, and FactorReexpresion divides the
 * new amount by the declared one put into the new unit. The arithmetic runs in double and returns
 * to a four-decimal amount at the end. LeerContenidoItem reads the declared amount and unit from
 * table Items.
 */
#include "medidas/Medidas.h"

#include <array>
#include <cmath>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

using Tabla = std::array<std::array<double, Medidas::kNumeroCodigos>, Medidas::kNumeroCodigos>;

// Each pair's reverse is computed from it, so the two always agree.
const Tabla& tabla() {
  static const Tabla t = [] {
    Tabla r{};
    const auto par = [&r](int de, int a, double f) {
      r[size_t(de)][size_t(a)] = f;
      r[size_t(a)][size_t(de)] = f == 0 ? 0 : 1 / f;
    };
    // Only these pairs and their reverses have a factor; nothing is chained, so g to lb gives 0
    // although both relate to kg. The diagonal is 0 too, which is why FactorReexpresion handles
    // equal units before it asks for a factor.
    par(Medidas::Litro, Medidas::Mililitro, 1000);
    par(Medidas::Litro, Medidas::Onza, 33.814);
    par(Medidas::Onza, Medidas::Mililitro, 29.5735);
    par(Medidas::Kilo, Medidas::Gramo, 1000);
    par(Medidas::Kilo, Medidas::Libra, 2.20462);
    par(Medidas::Gramo, Medidas::Miligramo, 1000);
    return r;
  }();
  return t;
}

double aDoble(const Monto& m) { return double(m.diezmilesimas()) / 10000.0; }

// Rounded half to even, as every amount is; 0 when it does not fit.
Monto aMonto(double d) {
  const double e = std::nearbyint(d * 10000.0);
  // 9.2e18 lies just under the limit of a 64-bit integer; converting a larger or non-finite double
  // to one is undefined.
  if (!std::isfinite(e) || std::fabs(e) >= 9.2e18) return Monto();
  return Monto::desdeDiezmilesimas(qint64(e));
}

}  // namespace

// This is not the order of the codes: position 1 here is "ml", while code 1 is Litro.
const QStringList& Medidas::Textos() {
  static const QStringList t{QStringLiteral("und"), QStringLiteral("ml"), QStringLiteral("l"),
                             QStringLiteral("oz"),  QStringLiteral("mg"), QStringLiteral("g"),
                             QStringLiteral("kg"),  QStringLiteral("lb")};
  return t;
}

// The list must follow the order of Codigo, since the position found is returned as the code: "kg"
// is at 4, which is Kilo.
int Medidas::CodigoMedida(const QString& texto) {
  static const QStringList porCodigo{QStringLiteral("und"), QStringLiteral("l"),  QStringLiteral("oz"),
                                     QStringLiteral("ml"),  QStringLiteral("kg"), QStringLiteral("lb"),
                                     QStringLiteral("g"),   QStringLiteral("mg")};
  const int i = int(porCodigo.indexOf(texto));
  return i < 0 ? Unidad : i;
}

double Medidas::Factor(int de, int a) {
  if (de < 0 || a < 0 || de >= kNumeroCodigos || a >= kNumeroCodigos) return 0;
  return tabla()[size_t(de)][size_t(a)];
}

Monto Medidas::FactorReexpresion(const QString& unidadDeclarada, const Monto& declarado, const QString& unidadNueva,
                                 const Monto& nuevo, QString& etiqueta) {
  if (declarado.esCero()) return Monto();
  etiqueta.clear();
  const int de = CodigoMedida(unidadDeclarada);
  const int a = CodigoMedida(unidadNueva);
  double d = 0;
  // Two unlisted texts share the code Unidad and land here as well, compared by amount alone.
  if (de == a) {
    d = aDoble(nuevo) / aDoble(declarado);
  } else {
    const double f = Factor(de, a);
    if (f == 0) return Monto();
    // 50 ml out of 1 l: f is 1000, so 50 / (1 * 1000) gives 0.05.
    d = aDoble(nuevo) / (aDoble(declarado) * f);
  }
  etiqueta = nuevo.toString() + unidadNueva;
  return aMonto(d);
}

int Medidas::LeerContenidoItem(clsDB& db, const QString& idItem, ContenidoItem& c) {
  clsRecordset rs;
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT Descripcion, Contenido, RotuloContenido FROM Items WHERE idItem = ") +
                      db.Sintaxis().Strg(idItem, false),
                  {.soloAvance = true}))
    return -1;
  if (rs.Eof()) return 0;
  c.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  c.contenido = Monto::desdeVariant(rs.Valor(QStringLiteral("Contenido"))).value_or(Monto());
  c.rotulo = rs.Texto(QStringLiteral("RotuloContenido"));
  // c is already filled here, so a result of 0 can still come with a description.
  return !c.rotulo.isEmpty() && c.contenido > Monto() ? 1 : 0;
}
