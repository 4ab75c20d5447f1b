/*
 * Loads laid-out report designs from disk, runs them on rows a test puts in the database and reads
 * back what the pages show. A test creates its table and rows first, since the recordset is opened
 * while the report is being put together; it then runs the report and looks up controls by name in
 * the resulting document. The fixture registers the designs' hooks during set-up, before a test
 * body can run a design.
 */
#pragma once
// The laid-out service designs (bin/disenos beside the test program, as the
// design tool leaves them) run on fixture rows of each engine.
#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QSqlError>

#include "PruebaServiciosDB.h"
#include "RegistroEventosServicios.h"
#include "clsRecordset.h"
#include "componente/ArchivoDiseno.h"
#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

namespace disenos_servicios {

inline QString carpetaDisenos() { return QCoreApplication::applicationDirPath() + QStringLiteral("/disenos"); }

// A design that cannot be read is recorded as a failure with the reader's message, and the null
// pointer is returned, so callers check it before use.
inline std::shared_ptr<DisenoReporte> leer(const QString& nombre) {
  QString error;
  auto d = ArchivoDiseno::Leer(carpetaDisenos() + u'/' + nombre + QStringLiteral(".vrd"), error);
  EXPECT_TRUE(d) << nombre.toStdString() << ": " << error.toStdString();
  return d;
}

// What a laid-out document shows of one control, page after page.
inline QList<const ElementoPagina*> vistos(const DocumentoReporte& d, const QString& control) {
  // The pointers refer to elements inside d, so the document must outlive the list and stay
  // unchanged while it is used.
  QList<const ElementoPagina*> r;
  for (const auto& p : d.paginas)
    for (const auto& e : p.elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << &e;
  return r;
}
inline QStringList textos(const DocumentoReporte& d, const QString& control) {
  QStringList r;
  for (const auto* e : vistos(d, control)) r << e->texto;
  return r;
}
inline QStringList L(std::initializer_list<const char*> l) {
  QStringList r;
  for (const char* s : l) r << QString::fromUtf8(s);
  return r;
}

class DisenosServicios : public PruebaServiciosDB {
 protected:
  void SetUp() override {
    PruebaServiciosDB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistrarEventosServicios();
  }
  // A table of the columns given as "name TYPE" pairs.
  void tabla(const QString& nombre, const QStringList& columnas) {
    ejecutar(QStringLiteral("CREATE TABLE %1 (%2)").arg(nombre, columnas.join(QStringLiteral(", "))));
  }
  void fila(const QString& tabla, const QVariantList& valores) {
    QStringList marcas;
    // One marker for each value, so three values give "?,?,?". They fill the columns by position
    // and must follow the table's column order.
    for (qsizetype i = 0; i < valores.size(); ++i) marcas << QStringLiteral("?");
    QSqlQuery q(db());
    ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(tabla, marcas.join(u','))));
    for (const auto& v : valores) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  std::shared_ptr<clsRecordset> datos(const QString& sql) {
    auto rs = std::make_shared<clsRecordset>();
    EXPECT_TRUE(dbv.AbrirRsParam(*rs, sql, {})) << sql.toStdString();
    return rs;
  }
  std::shared_ptr<ReporteGrafico> reporte(const QString& diseno, const QString& sql) {
    auto d = leer(diseno);
    // The failure is already recorded by leer; the caller gets null and has to stop there.
    if (!d) return nullptr;
    auto r = std::make_shared<ReporteGrafico>(std::move(d));
    r->FijarDatos(datos(sql));
    return r;
  }
  static bool correr(ReporteGrafico& r) {
    QString error;
    const bool ok = r.Ejecutar(error);
    EXPECT_TRUE(ok) << error.toStdString();
    return ok;
  }
};

}  // namespace disenos_servicios
