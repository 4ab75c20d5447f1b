/*
 * Builds a listing's SQL text and its bound values side by side, so the nth "?" matches the nth
 * value. Conditions go through Condicion, which picks WHERE or AND from one flag; the period and
 * company scope helpers end there too. Select and joins must therefore be appended before the
 * first condition, and Entregar copies the finished pair into the run's context.
 */
#include "ConsultaListadoReporte.h"

#include <QTime>

#include "FabricaIntervalos.h"
#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "componente/ReporteGrafico.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/SeleccionCompaniaReporte.h"
#include "engine/clsZelReportes.h"
#include "clsDB.h"
#include "numeros/TasaImpuesto.h"

ConsultaListadoReporte& ConsultaListadoReporte::operator<<(const QString& sql) {
  sql_ += sql;
  return *this;
}

void ConsultaListadoReporte::Agregar(const QString& sql, const QVariantList& valores) {
  sql_ += sql;
  valores_ += valores;
}

void ConsultaListadoReporte::Condicion(const QString& sql, const QVariantList& valores) {
  // Leaving before the flag changes lets the next real condition still open the WHERE.
  if (sql.trimmed().isEmpty()) return;
  sql_ += conCondicion_ ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
  conCondicion_ = true;
  Agregar(sql, valores);
}

// The prefix must match, spaces included, what Condicion writes first; text appended ahead of it
// makes the whole query come back unchanged.
QString ConsultaListadoReporte::SoloCondiciones() const {
  static const QString kDonde = QStringLiteral(" WHERE ");
  return sql_.startsWith(kDonde) ? sql_.mid(kDonde.size()) : sql_;
}

void ConsultaListadoReporte::Entregar(ContextoCorridaReporte& contexto) const {
  contexto.SQL = sql_;
  contexto.Valores = valores_;
}

// Hours in both arguments are dropped. From the 1st at 15:30 to the 31st gives >= the 1st at 00:00
// and < the following 1st at 00:00, so a sale at 23:59:59.999 on the last day still counts.
void ConsultaListadoReporte::CondicionPeriodo(const QString& campo, const QDateTime& desde, const QDateTime& hasta) {
  const QDateTime inicio(desde.date(), QTime(0, 0));
  const QDateTime fin(hasta.date().addDays(1), QTime(0, 0));
  Condicion(QStringLiteral("(") + campo + QStringLiteral(" >= ? AND ") + campo + QStringLiteral(" < ?)"),
            {inicio, fin});
}

void ConsultaListadoReporte::CondicionAlcance(const AlcanceCompania& alcance, const QString& alias, bool conSede,
                                              bool conInventario) {
  // Starts from an empty scope and copies only the requested fields, so the caller's scope stays
  // intact.
  AlcanceCompania a;
  a.CompaniaCodigo = alcance.CompaniaCodigo;
  if (conSede) a.CompaniaSede = alcance.CompaniaSede;
  if (conInventario) a.CompaniaInventario = alcance.CompaniaInventario;
  SeleccionCompaniaReporte::ArgumentosCondicion arg;
  arg.AliasCompania = alias;
  const auto c = SeleccionCompaniaReporte::CondicionCompaniaParam(a, arg);
  Condicion(c.sql, c.valores);
}

AlcanceCompania ConsultaListadoReporte::Alcance(const ContextoCorridaReporte& contexto) {
  return contexto.Alcance ? *contexto.Alcance : AlcanceCompania{};
}

std::unique_ptr<IIntervalos> ConsultaListadoReporte::Intervalos(const ContextoCorridaReporte& contexto) {
  std::unique_ptr<IIntervalos> i = RegistroServicios::obtener<FabricaIntervalos>()->Crear();
  i->ModoReporteExpreso(contexto.Expreso);
  return i;
}

QString ConsultaListadoReporte::LiteralTasa(const TasaImpuesto& tasa) {
  const qint64 v = tasa.cienMillonesimas();
  // Negating the lowest qint64 would overflow, hence the +1 before the negation and again after
  // it, in unsigned.
  const quint64 a = v < 0 ? static_cast<quint64>(-(v + 1)) + 1 : static_cast<quint64>(v);
  const quint64 escala = static_cast<quint64>(TasaImpuesto::kEscala);
  // The sign is written apart because -0.5 has a whole part of 0, which would lose it. The
  // remainder is zero-padded: 1.05 leaves 5000000, written "05000000".
  return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(a / escala) + QLatin1Char('.') +
         QStringLiteral("%1").arg(a % escala, TasaImpuesto::kDecimales, 10, QLatin1Char('0'));
}

void ConsultaListadoReporte::Visible(ReporteGrafico* diseno, const QString& nombre, bool visible) {
  if (diseno) diseno->FijarVisible(nombre, visible);
}

void ConsultaListadoReporte::Propiedad(ReporteGrafico* diseno, const QString& nombre, const QString& propiedad,
                                       const QVariant& valor) {
  if (diseno) diseno->FijarPropiedad(nombre, propiedad, valor);
}

bool ConsultaListadoReporte::PuedePreguntar(const clsZelReportes& reportes, ContextoCorridaReporte& contexto) {
  if (contexto.Expreso) return true;
  const clsDB* db = reportes.DB();
  // Having no database counts as having no transaction open; Motivo is written only on refusal.
  if (!db || db->NivelTransaccion() == 0) return true;
  contexto.Motivo = QStringLiteral("No se pueden pedir los datos del reporte mientras hay una transacción abierta.");
  return false;
}
