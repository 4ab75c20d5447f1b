#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/ResultadoComando.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every outside program the library starts (xdg-open, xdg-email, pkexec,
// busctl, the files the user asks to run) goes through one of these, always
// as a program and a list of separate arguments: nothing is ever handed to a
// shell, so blanks, quotes, ";" or "$(...)" in a name stay plain characters.
// Tests install a recorder that keeps the calls instead of running them.
class ZEL_VUZAZIR_EXPORT IEjecutorComandos {
 public:
  // Wait without a time limit.
  static constexpr int kSinLimite = -1;

  virtual ~IEjecutorComandos();

  // Full path of a program found on PATH (or the path itself when it names an
  // executable file); empty when there is none.
  virtual QString buscarPrograma(const QString& programa) = 0;

  // Starts the program and returns at once; it runs on by itself.
  virtual ResultadoComando iniciar(const QString& programa, const QStringList& argumentos) = 0;

  // Starts the program and waits for it to end, at most esperaMs
  // (kSinLimite: no limit). A program still running at the limit is left
  // running and reported as SigueCorriendo.
  virtual ResultadoComando ejecutar(const QString& programa, const QStringList& argumentos,
                                    int esperaMs) = 0;

  // Starts the program and waits until it writes the line `senal` on its
  // standard output (reported as SigueCorriendo, or, with esperarFin, as
  // Terminado once it has ended) or until it ends without writing it.
  virtual ResultadoComando ejecutarHastaSenal(const QString& programa, const QStringList& argumentos,
                                              const QByteArray& senal, bool esperarFin) = 0;
};
