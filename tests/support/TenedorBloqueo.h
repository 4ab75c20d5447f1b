#pragma once
// Another process holding one of the system's locks: the test program runs
// itself again, with only a disabled helper test, which takes the lock and
// keeps it until it is asked to close (or is killed). A test file that
// starts holders puts VELMORA_TENEDOR_BLOQUEO() once at file scope.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <memory>

#include "sistema/BloqueoSistema.h"

namespace tenedor_bloqueo {
inline const char* const kVarNombre = "VELMORA_PRUEBA_BLOQUEO";
inline const char* const kVarHome = "VELMORA_PRUEBA_HOME";
inline const char* const kListo = "TOMADO";

// Starts a holder of `nombre` under VELMORA_HOME `home` and returns once it
// holds the lock; nullptr when it could not.
inline std::unique_ptr<QProcess> iniciar(const QString& home, const QString& nombre) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QString::fromLatin1(kVarNombre), nombre);
  env.insert(QString::fromLatin1(kVarHome), home);
  p->setProcessEnvironment(env);
  p->start(QCoreApplication::applicationFilePath(),
           {QStringLiteral("--gtest_also_run_disabled_tests"),
            QStringLiteral("--gtest_filter=AyudanteBloqueo.DISABLED_TomaHastaQueLePidanCerrar")});
  if (!p->waitForStarted()) return nullptr;
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 10000) {
    while (p->canReadLine())
      if (p->readLine().trimmed() == kListo) return p;
    if (!p->waitForReadyRead(200) && p->state() == QProcess::NotRunning) break;
  }
  return nullptr;
}

inline void tenerHastaQueLePidanCerrar() {
  const QString nombre = qEnvironmentVariable(kVarNombre);
  if (nombre.isEmpty()) GTEST_SKIP();
  qputenv("VELMORA_HOME", qgetenv(kVarHome));
  BloqueoSistema b(nombre);
  ASSERT_TRUE(b.tomar());
  std::printf("%s\n", kListo);
  std::fflush(stdout);
  QElapsedTimer t;
  t.start();
  while (!b.cierrePedido() && t.elapsed() < 60000) QThread::msleep(10);
}
}  // namespace tenedor_bloqueo

#define VELMORA_TENEDOR_BLOQUEO()                                  \
  TEST(AyudanteBloqueo, DISABLED_TomaHastaQueLePidanCerrar) {      \
    tenedor_bloqueo::tenerHastaQueLePidanCerrar();                 \
  }
