#pragma once
// Another program or station holding what a test's station needs, on a
// connection and a thread of its own, until the test lets it go (Soltar)
// or, at the latest, for a while long enough that a station which waits
// for it without limit shows (PorTope).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "EstacionEnHilo.h"

class BloqueoAjeno {
 public:
  static constexpr int kTopeMs = 20000;

  ~BloqueoAjeno() { Soltar(); }

  // Takes it by running `toma` (statements), and gives it back with `suelta`.
  ::testing::AssertionResult Tomar(BaseDePruebas& base, QStringList toma, QString suelta) {
    hilo_.Lanzar(base, [this, toma = std::move(toma), suelta = std::move(suelta)](clsDB& otra) {
      QSqlQuery q(otra.Conexion());
      bool ok = true;
      for (const QString& s : toma)
        if (ok && !q.exec(s)) {
          ok = false;
          error_ = s + QStringLiteral(": ") + q.lastError().text();
        }
      fase_ = ok ? 1 : -1;
      QElapsedTimer reloj;
      reloj.start();
      while (!soltar_.load() && reloj.elapsed() < kTopeMs) QThread::msleep(5);
      porTope_ = !soltar_.load();
      QSqlQuery(otra.Conexion()).exec(suelta);
    });
    while (fase_.load() == 0) QThread::msleep(2);
    if (fase_.load() < 0) return ::testing::AssertionFailure() << error_.toStdString();
    return ::testing::AssertionSuccess();
  }
  // Another program's LOCK TABLES of `tabla` for reading.
  ::testing::AssertionResult TablaLeida(BaseDePruebas& base, const QString& tabla) {
    return Tomar(base, {QStringLiteral("LOCK TABLES ") + tabla + QStringLiteral(" READ")},
                 QStringLiteral("UNLOCK TABLES"));
  }
  // Another connection's hold of the whole SQLite file.
  ::testing::AssertionResult Archivo(BaseDePruebas& base) {
    return Tomar(base, {QStringLiteral("BEGIN IMMEDIATE")}, QStringLiteral("ROLLBACK"));
  }

  void Soltar() {
    soltar_ = true;
    hilo_.Esperar();
  }
  // The station was held until this one let go by itself.
  bool PorTope() const { return porTope_.load(); }

 private:
  EstacionEnHilo hilo_;
  std::atomic<int> fase_{0};
  std::atomic<bool> soltar_{false};
  std::atomic<bool> porTope_{false};
  QString error_;
};
