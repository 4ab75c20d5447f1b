#pragma once
// The report service on the shared station fixture (support_consultas):
// each engine's database made from the shipped scripts, reached as a
// workstation reaches it, on MariaDB under the daily login the program
// creates, never the administrator that loads the fixtures. The
// application answers the user's data, the company record and the search
// and choice windows as each test scripts them.
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "../support_consultas/PruebaEstacionReportes.h"
#include "AplicacionReportesDePrueba.h"
#include "IInfoFiscalCliente.h"
#include "clsRecordset.h"
#include "typeDatosCompania.h"

// The program as the builders see it in these tests.
class AplicacionMarco : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;

  QString grupo = QStringLiteral("ADMIN");
  QString vendedor = QStringLiteral("V07");
  typeDatosCompania compania;
  QString etiquetaRif;

  // The search window: the query it was given; what the user picks from
  // the rows (nothing: the window is closed).
  struct Busqueda {
    QString sql, anchos, orden, titulo;
  };
  std::vector<Busqueda> busquedas;
  std::function<std::optional<QString>(const QString& sql)> elegir;

  // The choice of one element: the list it was given and the answer.
  QStringList listasPedidas;
  std::optional<QString> elemento;

  void DatosUsuario(QString& usuario, QString& g, QString& v) const override {
    usuario = QStringLiteral("PRUEBA");
    g = grupo;
    v = vendedor;
  }
  typeDatosCompania Compania() const override { return compania; }
  std::unique_ptr<IInfoFiscalCliente> Compania_InfoFiscal() override {
    struct Identidad : IInfoFiscalCliente {
      QString etiqueta;
      QString EtiquetaIdentificacionFiscal() const override { return etiqueta; }
    };
    auto i = std::make_unique<Identidad>();
    i->etiqueta = etiquetaRif;
    return i;
  }
  bool Ficha_VentanaBusqueda(const QString& sql, QString& resultado, const QString& anchos, QObject*,
                             qint32* numeroRegistros, const QString& orden, const QString& titulo) override {
    busquedas.push_back({sql, anchos, orden, titulo});
    if (numeroRegistros) *numeroRegistros = 0;
    const std::optional<QString> r = elegir ? elegir(sql) : std::nullopt;
    if (!r) return false;
    resultado = *r;
    return true;
  }
  bool Ficha_FormPedirElemento(QString& codigo, const QString&, const QString& sqlLlenar, const QString&, bool,
                               const QString&, bool, bool) override {
    listasPedidas << sqlLlenar;
    if (!elemento) return false;
    codigo = *elemento;
    return true;
  }
};

class PruebaMarco : public consultas_prueba::PruebaEstacionReportes<AplicacionMarco> {
 protected:
  PruebaMarco() : PruebaEstacionReportes(QStringLiteral("qb_marco")) {}

  // The program answers its own company record (AplicacionMarco::compania)
  // and the runs make their own scope.
  void CompaniaPredeterminada() override {}

  // The rows of a query run through the station's own database object,
  // each row as its columns' texts joined by "|".
  QStringList filas(const QString& s, const QVariantList& valores = {}) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, s, valores)) return {QStringLiteral("<error> ") + db_.UltimoError().text()};
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) {
      QStringList c;
      for (int i = 0; i < rs.NumeroCampos(); ++i)
        c << (rs.Valor(i).isNull() ? QStringLiteral("NULL") : clsRecordset::TextoDe(rs.Valor(i)));
      r << c.join(u'|');
    }
    return r;
  }
};
