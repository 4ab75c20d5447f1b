#pragma once
#include <memory>

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include "FragmentoConsultaReporte.h"
#include "engine/AlcanceCompania.h"

class IIntervalos;
class ReporteGrafico;
class TasaImpuesto;
class clsZelReportes;
struct ContextoCorridaReporte;

// One listing's query as its branch composes it: the text with a "?" for
// every value and the values in the order of their marks. The query opens
// its own WHERE with its first condition and joins the others with AND, so
// a condition that turns out empty (a company scope that restricts
// nothing, a filter not chosen) never leaves a dangling keyword behind.
class ConsultaListadoReporte {
 public:
  // Text that carries no value.
  ConsultaListadoReporte& operator<<(const QString& sql);
  // Text and the values of its marks.
  void Agregar(const QString& sql, const QVariantList& valores);
  // One more condition of the WHERE: the first opens it, the others follow
  // with AND. An empty text adds nothing.
  void Condicion(const QString& sql, const QVariantList& valores = {});
  void Condicion(const FragmentoConsultaReporte& condicion) { Condicion(condicion.SQL, condicion.Valores); }
  bool HayCondicion() const { return conCondicion_; }
  // For a query of nothing but conditions: them, joined by AND, without
  // the WHERE (empty when there is none), to put inside another query.
  QString SoloCondiciones() const;

  const QString& SQL() const { return sql_; }
  const QVariantList& Valores() const { return valores_; }
  // Leaves the query and its values in the run's context.
  void Entregar(ContextoCorridaReporte& contexto) const;

  // "(campo >= ? AND campo < ?)" over the whole days from desde to hasta:
  // the end is the day after hasta, at midnight. campo is a column of the
  // branch's own.
  void CondicionPeriodo(const QString& campo, const QDateTime& desde, const QDateTime& hasta);
  // The run's company scope on the columns of `alias` (company, and branch
  // and inventory unless left out); nothing when the scope restricts
  // nothing.
  void CondicionAlcance(const AlcanceCompania& alcance, const QString& alias, bool conSede, bool conInventario);

  // The run's company scope; an empty one when the run has none.
  static AlcanceCompania Alcance(const ContextoCorridaReporte& contexto);
  // Whether the run may ask the user its questions: an express run asks
  // none and passes; otherwise false, with the reason, while the database
  // has a transaction open (the questions would hold its locks for as long
  // as the user takes).
  static bool PuedePreguntar(const clsZelReportes& reportes, ContextoCorridaReporte& contexto);
  // The report parameter dialogs, in the run's express mode.
  static std::unique_ptr<IIntervalos> Intervalos(const ContextoCorridaReporte& contexto);
  // A rate, or a rate plus one, as a numeric literal with its eight
  // decimals: "1.16000000". Digits only, never a money literal.
  static QString LiteralTasa(const TasaImpuesto& tasa);
  // A design change by name; a design without that section or control is
  // left as it is (and so is a run without a design).
  static void Visible(ReporteGrafico* diseno, const QString& nombre, bool visible);
  static void Propiedad(ReporteGrafico* diseno, const QString& nombre, const QString& propiedad,
                        const QVariant& valor);

 private:
  QString sql_;
  QVariantList valores_;
  bool conCondicion_ = false;
};
