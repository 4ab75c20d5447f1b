#pragma once
#include <QString>

#include <functional>

class clsDB;

// The turn of one run of the fiscal ledger: a company's month is rebuilt
// by one station at a time, inside one transaction. On MariaDB a named
// server lock of the database, company and month is taken first (waited
// for in short tries, so that a cancel is seen, up to a bound) and the
// transaction begun after it; the lock goes when the transaction has ended.
// On SQLite the transaction's BEGIN IMMEDIATE is the turn: it takes the
// database's write lock at once, tried again while another station holds
// it, up to the same bound. A killed station's turn ends with its session
// or process.
class BloqueoKardexFiscal {
 public:
  enum class Resultado {
    Comenzado,  // the turn is ours and the transaction open
    Ocupado,    // another station kept it for the whole wait
    Cancelado,  // the user cancelled while waiting
    Fallo,      // the lock or the transaction could not be asked for
  };

  explicit BloqueoKardexFiscal(clsDB& db) : db_(db) {}
  // A transaction still open is rolled back and the lock let go.
  ~BloqueoKardexFiscal();
  BloqueoKardexFiscal(const BloqueoKardexFiscal&) = delete;
  BloqueoKardexFiscal& operator=(const BloqueoKardexFiscal&) = delete;

  Resultado Comenzar(const QString& compania, int mes, int anno, int esperaSegundos,
                     const std::function<bool()>& cancelado);
  // Commits (confirmar) or rolls back, then lets the lock go. True when
  // the commit went through (false after a rollback).
  bool Terminar(bool confirmar);

  // The server lock's name: at most 64 characters, the month and company
  // first so that a long database name is what gets cut.
  static QString Nombre(const QString& baseDatos, const QString& compania, int mes, int anno);

 private:
  void soltar();

  clsDB& db_;
  QString nombre_;  // the server lock held, if any
  bool enTransaccion_ = false;
};
