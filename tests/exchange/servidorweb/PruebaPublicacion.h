#pragma once
// Points, items and price lists for the publishing and delivery tests, and a
// statement made to fail on one row as a broken server would.
#include "PruebaServidorWeb.h"

class PruebaPublicacion : public PruebaServidorWeb {
 protected:
  void SetUp() override {
    PruebaServidorWeb::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* p : {"P1", "P2", "P'3"}) punto(p, "C1", "S1");
    const struct {
      const char* id;
      const char* descripcion;
    } items[] = {{"IT'1", "Uno"}, {"10", "Diez"}, {"9", "Nueve"}, {"SINDESC", ""}};
    for (const auto& i : items)
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES (?, ?, 'DEF', 'DEF')"),
          {i.id, i.descripcion});
  }

  // The statement on the table fails for rows whose column holds the value.
  void fallarEn(const char* operacion, const char* tabla, const char* columna, const char* valor) {
    const QString nombre = QStringLiteral("falla_%1_%2").arg(QString::fromLatin1(tabla), QString::fromLatin1(operacion));
    const QString cond = QStringLiteral("NEW.%1 = '%2'").arg(QString::fromLatin1(columna),
                                                         QString::fromUtf8(valor).replace(u'\'', QStringLiteral("''")));
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(nombre, QString::fromLatin1(operacion), QString::fromLatin1(tabla), cond));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW BEGIN IF %4 THEN SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla'; END IF; END")
              .arg(nombre, QString::fromLatin1(operacion), QString::fromLatin1(tabla), cond));
  }
};
