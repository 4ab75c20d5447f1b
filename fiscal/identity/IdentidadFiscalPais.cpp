#include "identity/IdentidadFiscalPais.h"

#include <utility>

#include "ICajaTexto.h"
#include "IListaSeleccion.h"

namespace {
// The upper case of a typed character; plain ASCII, as almost every id is
// typed, without the Unicode tables.
QChar mayuscula(QChar c) {
  if (c.unicode() >= 0x80) return c.toUpper();
  return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 0x20) : c;
}
}  // namespace

void IdentidadFiscalPais::LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente,
                                    IListaSeleccion* cmbPersoneriaCliente) {
  ReconocerRif(codigo);
  const bool valido = EsCodigoValido();
  // A position the list does not have is ignored: the box is still filled.
  if (cmbPersoneriaCliente) cmbPersoneriaCliente->Seleccionar(valido ? Personeria() : 0);
  if (cmbTipoCliente) cmbTipoCliente->Seleccionar(valido ? TipoClienteContribuyente() : 0);
  txtRIF.PonerTexto(valido ? ValorParaReportes() : QString());
}

void IdentidadFiscalPais::ReconocerRif(const QString& Valor) {
  caracterInvalido_ = false;
  // Trimmed and upper-cased as it is read, without copies of the text.
  const QStringView recortado = QStringView(Valor).trimmed();
  QString t;
  t.reserve(recortado.size());
  const qsizetype largo = LargoPorCaracter(recortado);
  for (qsizetype i = 0; i < largo; ++i) {
    QChar c = mayuscula(recortado.at(i));
    switch (TratoDe(c, i)) {
      case Trato::kConserva: t.append(c); break;
      case Trato::kOmite: break;
      case Trato::kExtrano: caracterInvalido_ = true; break;
    }
  }
  const Reconocido r = Reconocer(Valor, t);
  esRif_ = r.rif;
  esCedula_ = r.cedula;
  personeria_ = r.personeria;
  normalizado_ = std::move(t);
}

bool IdentidadFiscalPais::ObtenerInfoInternet() {
  nombre_.clear();
  agente_ = false;
  porcentaje_ = Monto();
  OlvidarConsulta();
  if (!EsValido()) return false;
  return Consultar();
}

void IdentidadFiscalPais::Obtenido(const QString& nombre, bool agente, const Monto& porcentaje) {
  nombre_ = nombre;
  agente_ = agente;
  porcentaje_ = porcentaje;
}

QString IdentidadFiscalPais::NombreEnteTributario(bool ConArticulo, bool ConDel) const {
  if (ConArticulo) return (textos_.enteFemenino ? QStringLiteral("la ") : QStringLiteral("el ")) + textos_.ente;
  if (ConDel) return (textos_.enteFemenino ? QStringLiteral("de la ") : QStringLiteral("del ")) + textos_.ente;
  return textos_.ente;
}

bool IdentidadFiscalPais::EsNumerico(QStringView t) {
  if (t.isEmpty()) return false;
  for (const QChar c : t) {
    if (!EsDigito(c)) return false;
  }
  return true;
}
