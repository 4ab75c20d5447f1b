#include "rnc/ImportacionRNC.h"

#include <QFile>
#include <QVariant>

#include <vector>

#include "AperturaConexion.h"
#include "IInfoFiscalCliente.h"
#include "RegistroServicios.h"
#include "ServiciosIdentidadFiscal.h"
#include "clsDB.h"
#include "clsSentenciaPreparada.h"

// One statement on both engines: the row is selected from a one-row table
// only while no customer has the code, so an existing customer is left as
// it is and a number that comes twice makes one row.
const QString ImportacionRNC::kSentenciaInsertar = QStringLiteral(
    "INSERT INTO Clientes (idCliente, Descripcion, RIF, TipoCliente, PersoneriaCliente, Activo) "
    "SELECT ?, ?, ?, ?, ?, ? FROM (SELECT 1 AS Uno) U "
    "WHERE NOT EXISTS (SELECT 1 FROM Clientes WHERE idCliente = ?)");

namespace {
QVariant textoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
}  // namespace

// The lines read since the last commit: the valid ones wait for their
// statements, the others are only counted.
struct ImportacionRNC::Lote {
  std::vector<LectorRNC::Linea> lineas;
  qint64 leidas = 0;
  qint64 invalidas = 0;
  qint64 ultimaLinea = 0;
  Conteo hecho;  // what the commit adds to the import's counts

  void Vaciar() {
    lineas.clear();
    leidas = invalidas = 0;
    hecho = {};
  }
};

ImportacionRNC::ImportacionRNC(clsDB& db) : db_(db) {}

ImportacionRNC::~ImportacionRNC() = default;

bool ImportacionRNC::EnlacePerdido() const {
  // The connection closed, or replaced by an unusable one when the object
  // found no way to make the link again, is a lost link too.
  const QSqlDatabase c = db_.Conexion();
  if (!c.isValid() || !c.isOpen()) return true;
  return AperturaConexion::esEnlacePerdido(c, db_.SintaxisSQL() == esSQL_MySQL, db_.UltimoError());
}

bool ImportacionRNC::InsertarClienteRNC(const LectorRNC::Linea& linea, bool& Insertado) {
  Insertado = false;
  if (linea.clase != LectorRNC::Clase::Valida) return false;
  if (!insertar_) insertar_ = db_.Preparar(kSentenciaInsertar, false);
  qint32 afectadas = 0;
  if (!insertar_->Ejecutar({linea.idCliente, textoONulo(linea.nombre), textoONulo(linea.rif), linea.tipoCliente,
                            linea.personeria, 0, linea.idCliente},
                           &afectadas))
    return false;
  Insertado = afectadas > 0;
  return true;
}

ImportacionRNC::FinLote ImportacionRNC::Confirmar(Lote& lote, QString& error) {
  // Lines refused by the database: the batch runs again without them, as
  // a failed statement dooms the transaction it ran in.
  std::vector<bool> rechazada(lote.lineas.size(), false);
  int rechazos = 0;
  for (;;) {
    if (lote.lineas.empty()) break;
    if (!db_.vBeginTrans()) {
      if (EnlacePerdido()) return FinLote::EnlacePerdido;
      error = AperturaConexion::textoError(db_.UltimoError());
      return FinLote::Fallido;
    }
    Conteo c;
    qsizetype fallida = -1;
    for (size_t i = 0; i < lote.lineas.size(); ++i) {
      if (rechazada[i]) {
        ++c.rechazadas;
        continue;
      }
      bool insertado = false;
      if (!InsertarClienteRNC(lote.lineas[i], insertado)) {
        fallida = static_cast<qsizetype>(i);
        break;
      }
      ++(insertado ? c.agregadas : c.yaPresentes);
    }
    if (fallida >= 0) {
      const bool perdido = EnlacePerdido();
      const QString motivo = AperturaConexion::textoError(db_.UltimoError());
      db_.vRollBackTrans();
      if (perdido || EnlacePerdido()) return FinLote::EnlacePerdido;
      // Many refusals in one batch are no bad lines but a database that
      // refuses them all: the import stops rather than trying each alone.
      if (++rechazos > kRechazosPorLote) {
        error = motivo;
        return FinLote::Fallido;
      }
      rechazada[static_cast<size_t>(fallida)] = true;
      continue;
    }
    if (!db_.vCommitTrans(false)) {
      if (EnlacePerdido()) return FinLote::EnlacePerdido;
      error = AperturaConexion::textoError(db_.UltimoError());
      return FinLote::Fallido;
    }
    lote.hecho = c;
    break;
  }
  lote.hecho.leidas = lote.leidas;
  lote.hecho.rechazadas += lote.invalidas;
  return FinLote::Confirmado;
}

ImportacionRNC::Resultado ImportacionRNC::Importar(const QString& ruta) {
  Resultado r;
  QFile archivo(ruta);
  // Others may read the register meanwhile; nothing here writes it.
  if (!archivo.open(QIODevice::ReadOnly)) return r;
  const std::unique_ptr<IInfoFiscalCliente> identidad =
      RegistroServicios::obtener<ServiciosIdentidadFiscal>()->Crear(QStringLiteral("do"));
  if (!identidad) {
    r.error = QStringLiteral("La identificación fiscal de la República Dominicana no está disponible.");
    return r;
  }
  const bool utf8 = LectorRNC::EsUTF8(archivo);
  Avance avance;
  avance.bytesTotales = archivo.size();
  Lote lote;
  lote.lineas.reserve(kLineasPorLote);

  auto sumar = [&r](const Lote& l) {
    r.conteo.leidas += l.hecho.leidas;
    r.conteo.agregadas += l.hecho.agregadas;
    r.conteo.yaPresentes += l.hecho.yaPresentes;
    r.conteo.rechazadas += l.hecho.rechazadas;
    r.ultimaLineaConfirmada = l.ultimaLinea;
  };
  // Commits the batch; false when the import stops there.
  auto confirmar = [&]() {
    QString error;
    switch (Confirmar(lote, error)) {
      case FinLote::Confirmado:
        sumar(lote);
        lote.Vaciar();
        return true;
      case FinLote::EnlacePerdido:
        r.enlacePerdido = true;
        r.error = Resumen(r);
        return false;
      case FinLote::Fallido:
        r.error = QStringLiteral("La importación se detuvo: ") + error;
        return false;
    }
    return false;
  };

  for (;;) {
    const QByteArray bytes = archivo.readLine();
    if (bytes.isEmpty()) break;
    ++avance.linea;
    avance.bytesLeidos += bytes.size();
    ++lote.leidas;
    lote.ultimaLinea = avance.linea;
    LectorRNC::Linea linea = LectorRNC::Leer(LectorRNC::Decodificar(bytes, utf8), *identidad);
    if (linea.clase == LectorRNC::Clase::Invalida)
      ++lote.invalidas;
    else if (linea.clase == LectorRNC::Clase::Valida)
      lote.lineas.push_back(std::move(linea));
    if (observador_) observador_(avance);
    if (lote.lineas.size() >= static_cast<size_t>(kLineasPorLote) && !confirmar()) return r;
  }
  if (archivo.error() != QFileDevice::NoError) {
    if (!confirmar()) return r;
    r.error = QStringLiteral("No se pudo leer el archivo completo: ") + archivo.errorString();
    return r;
  }
  if (!confirmar()) return r;
  r.exito = true;
  return r;
}

QString ImportacionRNC::Resumen(const Resultado& r) {
  const QString cuentas = QStringLiteral("Nuevos clientes registrados: ") + QString::number(r.conteo.agregadas) +
                          QStringLiteral("\nClientes no registrados: ") + QString::number(r.conteo.yaPresentes) +
                          QStringLiteral("\nLineas con errores: ") + QString::number(r.conteo.rechazadas) +
                          QStringLiteral("\nLineas leídas: ") + QString::number(r.conteo.leidas);
  if (r.enlacePerdido)
    return QStringLiteral("Se perdió la conexión con la base de datos y la importación se detuvo. Quedó registrado "
                          "lo importado hasta la línea ") +
           QString::number(r.ultimaLineaConfirmada) + QStringLiteral(".\n\n") + cuentas;
  return QStringLiteral("Operación finalizada. \n\n") + cuentas;
}
