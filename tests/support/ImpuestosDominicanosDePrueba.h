#pragma once
// The tax rows of a Dominican company, written as the first-company wizard
// writes a company's rates (code of the abbreviation and the rate in tenths
// of a percent, the class's name and index, active and visible): ITBIS at
// 18 % for the general class and 16 % for the reduced one. Once the wizard
// writes the rates of every country, a test calls the wizard's own
// function instead of this one.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

inline void ImpuestosDominicanosDePrueba(const QSqlDatabase& db) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM Impuestos"))) << q.lastError().text().toStdString();
  const struct {
    const char* codigo;
    const char* alicuota;
    const char* clase;
    int indice;
  } tasas[] = {{"ITBIS_180", "0.18", "ALICUOTA GENERAL", 0}, {"ITBIS_160", "0.16", "ALICUOTA REDUCIDA", 1}};
  for (const auto& t : tasas)
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, "
                                      "Activo, Visible) VALUES ('%1', 'ITBIS', %2, '%3', %4, 1, 1)")
                           .arg(QLatin1String(t.codigo), QLatin1String(t.alicuota), QLatin1String(t.clase))
                           .arg(t.indice)))
        << q.lastError().text().toStdString();
}
