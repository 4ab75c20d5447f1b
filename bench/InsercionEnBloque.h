#pragma once
// Fills a benchmark's base quickly: one INSERT of many rows, each row's
// values bound, Bloque rows to a statement. A failed statement ends the
// program: a benchmark on a half-filled base measures nothing.
#include <QSqlError>
#include <QString>
#include <QVariantList>

#include <cstdio>
#include <cstdlib>

#include "clsDB.h"

template <int Bloque>
class InsercionEnBloqueDe {
 public:
  InsercionEnBloqueDe(clsDB& db, QString cabecera, QString fila)
      : db_(db), cabecera_(std::move(cabecera)), fila_(std::move(fila)) {}
  ~InsercionEnBloqueDe() { vaciar(); }
  void agregar(const QVariantList& v) {
    valores_ += v;
    if (++filas_ == Bloque) vaciar();
  }
  void vaciar() {
    if (filas_ == 0) return;
    QString sql = cabecera_;
    for (int i = 0; i < filas_; ++i) sql += (i ? QStringLiteral(", ") : QStringLiteral(" ")) + fila_;
    if (!db_.EjecutarSQLParam(sql, nullptr, valores_)) {
      std::fprintf(stderr, "filling the base failed: %s\n", qPrintable(db_.UltimoError().text()));
      std::abort();
    }
    valores_.clear();
    filas_ = 0;
  }

 private:
  clsDB& db_;
  QString cabecera_, fila_;
  QVariantList valores_;
  int filas_ = 0;
};
