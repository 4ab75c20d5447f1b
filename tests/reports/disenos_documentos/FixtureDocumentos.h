#pragma once
// The laid-out sales-document designs (bin/disenos, beside the test
// program) run over rows of a table of each engine that carries the
// columns their report selects.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QStringList>

#include <memory>

#include "PruebaServiciosDB.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"
#include "designs/RegistroDisenos.h"

namespace documentos_prueba {

inline QString carpetaDisenos() { return CatalogoDisenos::CarpetaPredeterminada(); }

inline std::shared_ptr<DisenoReporte> leerDiseno(const QString& nombre) {
  QString error;
  auto d = ArchivoDiseno::Leer(CatalogoDisenos::RutaDiseno(carpetaDisenos(), nombre), error);
  EXPECT_TRUE(d) << nombre.toStdString() << ": " << error.toStdString();
  return d;
}

// What a laid-out document shows of one control, page after page.
struct Visto {
  int pagina;
  const ElementoPagina* e;
};
inline std::vector<Visto> vistos(const DocumentoReporte& d, const QString& control) {
  std::vector<Visto> r;
  for (int p = 0; p < d.paginas.size(); ++p)
    for (const auto& e : d.paginas[p].elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r.push_back({p + 1, &e});
  return r;
}
inline QStringList textos(const DocumentoReporte& d, const QString& control) {
  QStringList r;
  for (const auto& v : vistos(d, control)) r << v.e->texto;
  return r;
}

class FixtureDocumentos : public PruebaServiciosDB {
 public:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every group's code, as the program registers it at start-up.
    RegistroDisenos::Registrar(carpetaDisenos());
  }

  QString citar(const QString& n) const {
    return motor() == MotorPrueba::MariaDB ? QLatin1Char('`') + n + QLatin1Char('`')
                                           : QLatin1Char('"') + n + QLatin1Char('"');
  }
  // A new table for the report to read (a statement the database object
  // keeps never sees a table change under it): its columns, all texts
  // (numbers and dates in their stored form), and the order of the rows.
  void tabla(const QStringList& columnas) {
    columnas_ = columnas;
    tabla_ = QStringLiteral("Documento%1").arg(++tablas_);
    filas_ = 0;
    QStringList defs{QStringLiteral("orden INTEGER")};
    for (const QString& c : columnas) defs << citar(c) + QStringLiteral(" TEXT");
    ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla_, defs.join(QStringLiteral(", "))));
  }
  // One row: the values given, the rest NULL.
  void fila(const QMap<QString, QString>& valores) {
    QStringList cols{QStringLiteral("orden")}, vals{QString::number(++filas_)};
    for (auto it = valores.cbegin(); it != valores.cend(); ++it) {
      EXPECT_TRUE(columnas_.contains(it.key())) << it.key().toStdString();
      cols << citar(it.key());
      QString v = it.value();
      v.replace(QLatin1Char('\''), QStringLiteral("''"));
      vals << QLatin1Char('\'') + v + QLatin1Char('\'');
    }
    ejecutar(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(tabla_, cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
  }
  std::unique_ptr<ReporteGrafico> reporte(const QString& diseno) {
    auto d = leerDiseno(diseno);
    if (!d) return nullptr;
    auto r = std::make_unique<ReporteGrafico>(std::move(d));
    r->FijarConexion(&dbv);
    r->FijarOrigen(QStringLiteral("SELECT * FROM %1 ORDER BY orden").arg(tabla_));
    return r;
  }
  static bool correr(ReporteGrafico& r) {
    QString error;
    const bool ok = r.Ejecutar(error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }

  QStringList columnas_;
  QString tabla_;
  int tablas_ = 0, filas_ = 0;
};

}  // namespace documentos_prueba
