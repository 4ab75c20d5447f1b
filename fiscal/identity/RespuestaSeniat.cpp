#include "identity/RespuestaSeniat.h"

#include <optional>

#include "texto/Texto.h"

namespace {
const QString kEspacio = QStringLiteral("&nbsp;");
const QString kFinNombre = QStringLiteral("</b>");
const QString kNoExiste = QStringLiteral("No existe el contribuyente");
const QString kAgente = QStringLiteral("y Agente de Retención del IVA");
const QString kAntesPorcentaje = QStringLiteral("requiere la retención del ");
const QString kDespuesPorcentaje = QStringLiteral("% del impuesto causado");

// The page writes the percentage as a whole number; a number with decimals
// is rounded to the nearest whole, halves to even.
std::optional<Monto> porcentajeComoFraccion(const QString& texto) {
  std::optional<Monto> m = Monto::leer(texto);
  if (!m) m = Monto::leerInvariante(texto.trimmed());
  if (!m) return std::nullopt;
  const qint64 entero = m->aEntero64();
  // A percentage is a handful of digits; anything past a thousand percent is
  // not one.
  if (entero < -100000 || entero > 100000) return std::nullopt;
  return Monto::desdeDiezmilesimas(entero * (Monto::kEscala / 100));
}
}  // namespace

RespuestaSeniat::RespuestaSeniat(const QString& pagina, const QString& id, bool esCedula) {
  if (id.isEmpty()) return;
  QString nombre;
  QString digito;
  if (esCedula) {
    digito = Texto::ExtraerEntre(pagina, id, kEspacio);
    nombre = Texto::ExtraerEntre(pagina, id + digito + kEspacio, kFinNombre);
  } else {
    nombre = Texto::ExtraerEntre(pagina, id + kEspacio, kFinNombre);
  }
  if (nombre.isEmpty() || Texto::Contiene(nombre, kNoExiste)) return;

  if (Texto::Contiene(nombre, QStringLiteral("(")) && Texto::Contiene(nombre, QStringLiteral(")"))) {
    const QString entre = Texto::ExtraerEntre(nombre, QStringLiteral("("), QStringLiteral(")"));
    if (entre.size() > 4) nombreParentesis_ = entre;
    if (nombre.startsWith(QLatin1Char('('))) {
      nombre_ = nombreParentesis_;
    } else {
      nombre_ = nombre.left(nombre.indexOf(QLatin1Char('('))).trimmed();
    }
  } else {
    nombre_ = nombre;
  }
  agente_ = Texto::Contiene(pagina, kAgente);
  if (const auto p = porcentajeComoFraccion(Texto::ExtraerEntre(pagina, kAntesPorcentaje, kDespuesPorcentaje))) {
    porcentaje_ = *p;
  }
  // A found page without a name (a short text alone in parentheses) counts
  // as nothing found: no flag or percentage of it is kept.
  if (nombre_.isEmpty()) {
    nombreParentesis_.clear();
    agente_ = false;
    porcentaje_ = Monto();
    return;
  }
  // Only a lone digit after the cédula is its check digit; anything else
  // there is the page's own text.
  if (esCedula && digito.size() == 1 && digito.at(0).isDigit() &&
      digito.at(0).unicode() < 128) {
    rifDevuelto_ = id + digito;
  }
}
