#pragma once
// A queue database on each engine, with sales to queue and a fake fiscal
// printer whose memory (the last number of each kind, and how many times
// each sale came out) lives in memory shared with child processes, as a
// real printer's memory outlives the program that drove it.
#include <gtest/gtest.h>

#include <sys/mman.h>

#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <functional>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "cola/IImpresionVentaCola.h"
#include "cola/ServidorColaFiscal.h"

struct MemoriaImpresoras {
  static constexpr int kVentas = 64;
  // Per printer (IF-01, IF-02) and kind (invoice, credit note).
  std::atomic<int> ultimo[2][2];
  // Documents that came out, per sale and kind, on any printer.
  std::atomic<int> salidas[kVentas][2];
  std::atomic<int> resets;
  std::atomic<int> zetas;
};

class ImpresoraDeCola : public IImpresionVentaCola {
 public:
  ImpresoraDeCola(clsDB& db, MemoriaImpresoras* m, int impresora = 0) : db_(db), m_(m), i_(impresora) {}

  std::function<void()> antesDeImprimir;
  std::function<void()> trasImprimir;
  std::function<void()> trasRegistrar;
  // The next prints fail; with descartar the controller says not to retry.
  int fallas = 0;
  bool descartar = false;
  bool sinMemoria = false;
  // The next documents come out and their registration fails.
  int fallasRegistro = 0;
  int registrosSinImprimir = 0;

  QString serial() const { return i_ == 0 ? QStringLiteral("IF-01") : QStringLiteral("IF-02"); }

  Resultado Imprimir(qint32 idVenta, bool esAnulacion) override {
    if (antesDeImprimir) antesDeImprimir();
    Resultado r;
    if (fallas > 0) {
      --fallas;
      r.Descartar = descartar;
      return r;
    }
    const int t = esAnulacion ? 1 : 0;
    const int numero = ++m_->ultimo[i_][t];
    ++m_->salidas[idVenta % MemoriaImpresoras::kVentas][t];
    if (trasImprimir) trasImprimir();
    if (fallasRegistro > 0) {
      --fallasRegistro;
      r.ImpresoSinRegistrar = true;
      return r;
    }
    r.Impreso = registrar(idVenta, esAnulacion, numero);
    r.Numero = numero;
    r.Serial = serial();
    if (trasRegistrar) trasRegistrar();
    return r;
  }
  QString NumeroSerialImpresora() override { return serial(); }
  // Times the printer was read anew.
  int lecturas = 0;
  bool ConocerImpresora() override {
    ++lecturas;
    return true;
  }
  std::optional<qint32> UltimoNumeroImpreso(qint32 tipo) override {
    if (sinMemoria) return std::nullopt;
    return m_->ultimo[i_][tipo == ServidorColaFiscal::kTipoNotaCredito ? 1 : 0].load();
  }
  bool RegistrarImpreso(qint32 idVenta, bool, qint32 tipo, qint32 numero, const QString&) override {
    ++registrosSinImprimir;
    return registrar(idVenta, tipo == ServidorColaFiscal::kTipoNotaCredito, numero);
  }
  bool Resetear() override {
    ++m_->resets;
    return true;
  }
  bool ReporteZ() override {
    ++m_->zetas;
    return true;
  }

 private:
  // What the sales floor does once a document is printed: the document and
  // the printer's counter, together.
  bool registrar(qint32 idVenta, bool esAnulacion, qint32 numero) {
    const qint32 tipo = esAnulacion ? ServidorColaFiscal::kTipoNotaCredito : ServidorColaFiscal::kTipoFactura;
    if (!db_.vBeginTrans()) return false;
    const bool ok =
        db_.EjecutarSQLParam(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, SerialImpresoraFiscal, "
                                            "SerialNumeracion) VALUES (?, ?, ?, ?, ?)"),
                             nullptr, {idVenta, tipo, numero, serial(), serial()}, {.avisarError = false}) &&
        db_.EjecutarSQLParam(QStringLiteral("UPDATE CorrelativosIF SET Numero = ? WHERE SerialIF = ? AND Tipo = ?"),
                             nullptr, {numero, serial(), tipo}, {.avisarError = false});
    if (!ok) {
      db_.vRollBackTrans();
      return false;
    }
    return db_.vCommitTrans(false);
  }
  clsDB& db_;
  MemoriaImpresoras* m_;
  int i_;
};

class PruebaColaFiscal : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    void* p = mmap(nullptr, sizeof(MemoriaImpresoras), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    memoria_ = new (p) MemoriaImpresoras();
    for (auto& i : memoria_->ultimo)
      for (auto& t : i) t = 100;
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')");
    sql("INSERT INTO Personal (idPersonal) VALUES ('ANA')");
    sql("INSERT INTO EstacionesDeTrabajo (idEstacion, Nombre) VALUES ('WS-A', 'CAJA 1')");
    for (const char* s : {"IF-01", "IF-02"})
      for (int tipo : {0, 6})
        sql(QStringLiteral("INSERT INTO CorrelativosIF (SerialIF, Tipo, Numero) VALUES ('%1', %2, 100)")
                .arg(QLatin1String(s))
                .arg(tipo));
  }
  void TearDown() override {
    if (memoria_) munmap(memoria_, sizeof(MemoriaImpresoras));
    memoria_ = nullptr;
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  int valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0).toInt();
  }

  qint32 nuevaVenta(bool realizada = true) {
    sql(QStringLiteral("INSERT INTO Ventas (idCliente, idUsuario, VentaRealizada) VALUES ('C1', 'ANA', %1)")
            .arg(realizada ? 1 : 0));
    return valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas"));
  }
  // An entry queued at a given minute of the day, so that the order does
  // not hang on the clock.
  void encolar(qint32 idVenta, bool anulacion, int minuto, const char* reclamadoPor = nullptr) {
    sql(QStringLiteral("INSERT INTO ColaImpresionFiscal (idVenta, EsAnulacion, idEstacion, Fecha, EnUso, "
                       "ReclamadoPor) VALUES (%1, %2, 'WS-A', '2026-03-01 10:%3:00', %4, %5)")
            .arg(idVenta)
            .arg(anulacion ? 1 : 0)
            .arg(minuto, 2, 10, QLatin1Char('0'))
            .arg(reclamadoPor ? 1 : 0)
            .arg(reclamadoPor ? QStringLiteral("'%1'").arg(QLatin1String(reclamadoPor)) : QStringLiteral("NULL")));
  }
  int enCola() { return valor(QStringLiteral("SELECT COUNT(*) FROM ColaImpresionFiscal")); }
  int salidas(qint32 idVenta, bool anulacion = false) {
    return memoria_->salidas[idVenta % MemoriaImpresoras::kVentas][anulacion ? 1 : 0];
  }
  int documentos(qint32 idVenta) {
    return valor(QStringLiteral("SELECT COUNT(*) FROM Documentos WHERE idVenta = %1").arg(idVenta));
  }

  MemoriaImpresoras* memoria_ = nullptr;
  MensajesGuionados mensajes_;
};
