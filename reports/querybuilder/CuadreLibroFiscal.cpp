#include "CuadreLibroFiscal.h"

#include <algorithm>
#include <optional>

#include <QHash>
#include <QString>
#include <QVariant>

#include "clsRecordset.h"

namespace {

constexpr int kDecimales = 2;
constexpr qint64 kCentimo = Monto::kEscala / 100;

Monto Redondeado(const Monto& m) { return m.redondear(kDecimales); }

// A figure of a book line as read: nothing (an annulled invoice no printer
// issued) or its amount.
std::optional<Monto> Leido(const clsRecordset& rs, const QString& campo) {
  if (!rs.ExisteCampo(campo) || rs.EsNulo(campo)) return std::nullopt;
  return rs.MontoCampo(campo);
}

void Escribir(clsRecordset& rs, const QString& campo, const std::optional<Monto>& m) {
  if (!rs.ExisteCampo(campo)) return;
  rs.FijarValorLeido(campo, m ? QVariant::fromValue(*m) : QVariant());
}

// The same figure in a contributor column, where the row has one.
void EscribirSiHay(clsRecordset& rs, const QString& campo, const Monto& m) {
  if (rs.ExisteCampo(campo) && !rs.EsNulo(campo)) rs.FijarValorLeido(campo, QVariant::fromValue(m));
}

void RedondearSiHay(clsRecordset& rs, const QString& campo) {
  if (const auto m = Leido(rs, campo)) Escribir(rs, campo, Redondeado(*m));
}

// One line of a book: its document and its three figures.
struct Linea {
  QString documento;
  bool conMontos = false;
  Monto exento, base, impuesto;
  std::optional<Monto> totalDocumento, impuestoDocumento;
};

// The book's lines as read, each under its document (column `documento`)
// with what that document printed.
std::vector<Linea> Leer(clsRecordset& rs, const QString& documento, const QString& exento, const QString& base,
                        const QString& impuesto) {
  std::vector<Linea> lineas;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    Linea l;
    l.documento = rs.Texto(documento);
    const auto e = Leido(rs, exento), b = Leido(rs, base), i = Leido(rs, impuesto);
    l.conMontos = e || b || i;
    l.exento = e.value_or(Monto());
    l.base = b.value_or(Monto());
    l.impuesto = i.value_or(Monto());
    l.totalDocumento = Leido(rs, QStringLiteral("cpoTOTALDOCUMENTO"));
    l.impuestoDocumento = Leido(rs, QStringLiteral("cpoIMPUESTODOCUMENTO"));
    lineas.push_back(l);
  }
  return lineas;
}

// The lines' figures rounded, each document's adding up to what it printed.
void Cuadrar(std::vector<Linea>& lineas) {
  QHash<QString, std::vector<size_t>> porDocumento;
  for (size_t i = 0; i < lineas.size(); ++i)
    if (lineas[i].conMontos) porDocumento[lineas[i].documento].push_back(i);
  for (auto it = porDocumento.cbegin(); it != porDocumento.cend(); ++it) {
    const std::vector<size_t>& indices = it.value();
    const Linea& primera = lineas[indices.front()];
    std::vector<Monto> netos, impuestos;
    Monto sumaNetos, sumaImpuestos;
    for (size_t i : indices) {
      netos.push_back(lineas[i].exento);
      netos.push_back(lineas[i].base);
      impuestos.push_back(lineas[i].impuesto);
    }
    for (const Monto& m : netos) sumaNetos += Redondeado(m);
    for (const Monto& m : impuestos) sumaImpuestos += Redondeado(m);
    // Without what the document printed, each figure is rounded on its own.
    const bool conDocumento = primera.totalDocumento && primera.impuestoDocumento;
    const Monto impuestoImpreso = conDocumento ? Redondeado(*primera.impuestoDocumento) : sumaImpuestos;
    const Monto netoImpreso = conDocumento ? Redondeado(*primera.totalDocumento) - impuestoImpreso : sumaNetos;
    const std::vector<Monto> n = CuadreLibroFiscal::Repartir(netos, netoImpreso);
    const std::vector<Monto> t = CuadreLibroFiscal::Repartir(impuestos, impuestoImpreso);
    for (size_t k = 0; k < indices.size(); ++k) {
      Linea& l = lineas[indices[k]];
      l.exento = n[2 * k];
      l.base = n[2 * k + 1];
      l.impuesto = t[k];
    }
  }
}

}  // namespace

std::vector<Monto> CuadreLibroFiscal::Repartir(const std::vector<Monto>& exactos, const Monto& objetivo) {
  std::vector<Monto> r;
  r.reserve(exactos.size());
  Monto suma;
  for (const Monto& m : exactos) {
    r.push_back(Redondeado(m));
    suma += r.back();
  }
  qint64 faltan = (Redondeado(objetivo) - suma).diezmilesimas() / kCentimo;
  if (faltan == 0) return r;
  const int sentido = faltan > 0 ? 1 : -1;
  // Those whose rounding went the other way, the nearest to the next cent
  // first (the larger figure, then the first, on a tie).
  std::vector<size_t> candidatos;
  for (size_t i = 0; i < exactos.size(); ++i) {
    const qint64 hueco = (exactos[i] - r[i]).diezmilesimas() * sentido;
    if (!exactos[i].esCero() && hueco > 0) candidatos.push_back(i);
  }
  if (static_cast<qint64>(candidatos.size()) < faltan * sentido) return r;
  const auto hueco = [&](size_t i) { return (exactos[i] - r[i]).diezmilesimas() * sentido; };
  const auto absoluto = [](const Monto& m) { return m.esNegativo() ? -m.diezmilesimas() : m.diezmilesimas(); };
  std::stable_sort(candidatos.begin(), candidatos.end(), [&](size_t a, size_t b) {
    if (hueco(a) != hueco(b)) return hueco(a) > hueco(b);
    return absoluto(exactos[a]) > absoluto(exactos[b]);
  });
  for (size_t k = 0; faltan != 0; ++k, faltan -= sentido)
    r[candidatos[k]] += Monto::desdeDiezmilesimas(kCentimo * sentido);
  return r;
}

void CuadreLibroFiscal::CuadrarVentas(clsRecordset& rs) {
  const QString exento = QStringLiteral("cpoEXENTO"), base = QStringLiteral("cpoBASEIMPONIBLE"),
                impuesto = QStringLiteral("cpoIMPUESTO");
  std::vector<Linea> lineas = Leer(rs, QStringLiteral("cpoCODIGODOCUMENTO"), exento, base, impuesto);
  Cuadrar(lineas);
  size_t k = 0;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++k) {
    const Linea& l = lineas[k];
    RedondearSiHay(rs, QStringLiteral("cpoMONTORETENCION"));
    if (!l.conMontos) continue;
    Escribir(rs, exento, l.exento);
    Escribir(rs, base, l.base);
    EscribirSiHay(rs, QStringLiteral("cpoBASEIMPONIBLEcn"), l.base);
    EscribirSiHay(rs, QStringLiteral("cpoBASEIMPONIBLEnc"), l.base);
    Escribir(rs, impuesto, l.impuesto);
    EscribirSiHay(rs, QStringLiteral("cpoIMPUESTOcn"), l.impuesto);
    EscribirSiHay(rs, QStringLiteral("cpoIMPUESTOnc"), l.impuesto);
    Escribir(rs, QStringLiteral("cpoGRANTOTAL"), l.exento + l.base + l.impuesto);
  }
  rs.MoveFirst();
}

void CuadreLibroFiscal::CuadrarCompras(clsRecordset& rs) {
  const QString exento = QStringLiteral("cpoEXENTO"), base = QStringLiteral("cpoBASECOMPRA"),
                impuesto = QStringLiteral("cpoIMPUESTOCOMPRA");
  std::vector<Linea> lineas = Leer(rs, QStringLiteral("cpoCODIGOCOMPRA"), exento, base, impuesto);
  std::vector<bool> conCredito;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) conCredito.push_back(rs.Entero(QStringLiteral("cpoCREDITOFISCAL")) != 0);
  Cuadrar(lineas);
  size_t k = 0;
  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext(), ++k) {
    const Linea& l = lineas[k];
    for (const char* c : {"cpoMONTORETENCIONGENERAL", "cpoMONTORETENCIONTERCEROS", "cpoMONTORETENCION"})
      RedondearSiHay(rs, QString::fromLatin1(c));
    if (!l.conMontos) continue;
    // The discount on the purchase's total, on the line that carries it,
    // comes off the line's total: the purchase's lines add up to what it
    // owes, the tax the supplier charged untouched.
    const Monto descuento = Redondeado(Leido(rs, QStringLiteral("cpoDESCUENTO")).value_or(Monto()));
    Escribir(rs, QStringLiteral("cpoDESCUENTO"), descuento);
    const Monto total = l.exento + l.base + l.impuesto - descuento;
    Escribir(rs, exento, l.exento);
    Escribir(rs, base, l.base);
    Escribir(rs, impuesto, l.impuesto);
    // Without a right to fiscal credit the whole purchase is one.
    const bool credito = conCredito[k];
    Escribir(rs, QStringLiteral("cpoBASEIMPONIBLE"), credito ? l.base : Monto());
    Escribir(rs, QStringLiteral("cpoIMPUESTO"), credito ? l.impuesto : Monto());
    Escribir(rs, QStringLiteral("cpoSDCF"),
             credito ? (l.exento.esCero() ? std::nullopt : std::optional<Monto>(l.exento))
                     : std::optional<Monto>(l.exento + l.base + l.impuesto));
    Escribir(rs, QStringLiteral("cpoGRANTOTAL"), total);
  }
  rs.MoveFirst();
}
