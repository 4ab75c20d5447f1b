// The fiscal issue of a sale, on each engine: a document the printer
// printed is never printed again, whatever failed after the print; what
// is not printed is printed on the retry; the discounts reach the printer
// once; the issuing rights hold for every customer.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "EstacionMatable.h"
#include "PruebaEmisionFiscal.h"
#include "ServicioPrestado.h"
#include "cfdi/ITimbradoCFDI.h"
#include "../../fiscal/numeracion/SeguridadGrabada.h"

namespace {

using Estado = EmisionFiscalVenta::Estado;
using Salida = ImpresoraGrabada::Salida;

class EmisionFiscal : public PruebaEmisionFiscal {};

// Each case runs its attempts in order on the same sale; after each, the
// prints so far, the documents and pending rows stored, the result and the
// state.
TEST_P(EmisionFiscal, CadaReintentoImprimeSoloLoQueNoSeImprimio) {
  struct Paso {
    Salida impresion;
    int fallasRegistro;
    bool escribeYFalla;
    bool resultado;
    Estado estado;
    size_t impresos;
    int documentos;
    int pendientes;
  };
  struct Caso {
    const char* nombre;
    std::vector<Paso> pasos;
  };
  const std::vector<Caso> casos = {
      {"impreso y registrado a la primera", {{Salida::Imprime, 0, false, true, Estado::Registrado, 1, 1, 0}}},
      {"el registro falla tras imprimir: el reintento registra sin imprimir",
       {{Salida::Imprime, 5, false, false, Estado::ImpresoSinRegistrar, 1, 0, 1},
        {Salida::Imprime, 0, false, true, Estado::Registrado, 1, 1, 0}}},
      {"el registro escribe y falla: nada queda escrito y el reintento registra una vez",
       {{Salida::Imprime, 5, true, false, Estado::ImpresoSinRegistrar, 1, 0, 1},
        {Salida::Imprime, 0, false, true, Estado::Registrado, 1, 1, 0}}},
      {"el registro vuelve al cuarto intento", {{Salida::Imprime, 3, true, true, Estado::Registrado, 1, 1, 0}}},
      {"la impresión falla: el reintento imprime",
       {{Salida::Falla, 0, false, false, Estado::NoImpreso, 1, 0, 0},
        {Salida::Imprime, 0, false, true, Estado::Registrado, 2, 1, 0}}},
      {"impresión omitida: nada se registra", {{Salida::Omite, 0, false, true, Estado::SinRegistrar, 1, 0, 0}}},
      {"registrada, otro intento se niega sin imprimir",
       {{Salida::Imprime, 0, false, true, Estado::Registrado, 1, 1, 0},
        {Salida::Imprime, 0, false, true, Estado::Rechazado, 1, 1, 0}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Documentos"));
    sql(QStringLiteral("DELETE FROM DocumentosFiscalesPendientes"));
    impresora_->impresos.clear();
    impresora_->salidas.clear();
    for (const Paso& p : c.pasos) impresora_->salidas.push_back(p.impresion);
    EmisionFiscalVenta e = emision();
    qint32 numero = -1;
    for (size_t i = 0; i < c.pasos.size(); ++i) {
      SCOPED_TRACE(i + 1);
      const Paso& p = c.pasos[i];
      // The printer's outcome of this step is the next print's.
      impresora_->salidas.assign(impresora_->impresos.size(), Salida::Imprime);
      impresora_->salidas.push_back(p.impresion);
      registro_->fallas = p.fallasRegistro;
      registro_->escribeYFalla = p.escribeYFalla;
      bool abortar = false;
      EXPECT_EQ(intento(e, abortar), p.resultado);
      EXPECT_EQ(e.UltimoEstado(), p.estado);
      EXPECT_EQ(impresora_->impresos.size(), p.impresos);
      EXPECT_EQ(documentos(), p.documentos);
      EXPECT_EQ(pendientes(), p.pendientes);
      EXPECT_EQ(e.DocumentoPendiente(idVenta_, 0), p.pendientes == 1);
      if (p.estado == Estado::ImpresoSinRegistrar) numero = e.UltimoNumero();
      if (p.estado == Estado::Registrado && numero > 0) {
        // The number printed is the one registered.
        EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(),
                  numero);
      }
    }
    EXPECT_EQ(contador(), impresora_->ultimo);
  }
}

// A print whose record was lost (the program died right after the printer
// printed) is found by the printer's number: the user says whose it is.
TEST_P(EmisionFiscal, UnaImpresionSinRegistroSeEncuentraPorElNumeroDeLaImpresora) {
  struct Caso {
    const char* nombre;
    int respuesta;
    bool directo;
    bool resultado;
    size_t impresos;
    qint32 numeroRegistrado;  // 0: nothing registered
    qint32 contador;
  };
  const std::vector<Caso> casos = {
      {"es de esta venta: se registra sin imprimir", vb::Yes, false, true, 0, 101, 101},
      {"es de otra: el contador la alcanza y se imprime", vb::No, false, true, 1, 102, 102},
      {"desatendido: no imprime ni registra", 0, true, false, 0, 0, 100},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Documentos"));
    sql(QStringLiteral("DELETE FROM DocumentosFiscalesPendientes"));
    sql(QStringLiteral("UPDATE CorrelativosIF SET Numero = 100"));
    impresora_->impresos.clear();
    impresora_->ultimo = 101;  // printed, never recorded
    guion_.limpiar();
    if (!c.directo) guion_.responder(c.respuesta);
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    EmisionFiscalVenta::Opciones op;
    op.Directo = c.directo;
    EXPECT_EQ(intento(e, abortar, Monto(), op), c.resultado);
    EXPECT_EQ(impresora_->impresos.size(), c.impresos);
    EXPECT_EQ(guion_.preguntas().size(), c.directo ? 0u : 1u);
    if (c.numeroRegistrado) {
      EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(),
                c.numeroRegistrado);
    } else {
      EXPECT_EQ(documentos(), 0);
      EXPECT_TRUE(abortar);
      EXPECT_EQ(e.UltimoEstado(), Estado::ImpresoSinRegistrar);
    }
    EXPECT_EQ(contador(), c.contador);
    EXPECT_EQ(pendientes(), 0);
  }
}

// A station killed inside the registration, after the print: nothing of
// the registration stays, the print is pending, and the retry registers it
// once without printing.
TEST_P(EmisionFiscal, EstacionMuertaAlRegistrarNoImprimeDosVeces) {
  EstacionMatable estacion;
  ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    auto registro = std::make_shared<RegistroGrabado>();
    registro->alEscribir = [&] { detenerse(); };
    EmisionFiscalVenta e(db, entorno_, impresora_, registro);
    bool abortar = false;
    e.GenerarDocumentoFiscal(idVenta_, Monto(), QString(), encabezado_, lineas_, {}, abortar);
  }));
  ASSERT_TRUE(estacion.MatarAlDetenerse());

  EXPECT_EQ(documentos(), 0);
  EXPECT_EQ(pendientes(), 1);
  EXPECT_EQ(contador(), 101);
  EmisionFiscalVenta e = emision();
  bool abortar = false;
  EXPECT_TRUE(intento(e, abortar));
  EXPECT_TRUE(impresora_->impresos.empty());
  EXPECT_EQ(documentos(), 1);
  EXPECT_EQ(pendientes(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(), 101);
}

// The lines carry their own discounts (2 x 1 = 2 of 25); the printer gets
// them in Descuentos and only the document's in OtroDescuento, each taken
// off the total once.
TEST_P(EmisionFiscal, LosDescuentosDeLasLineasLleganUnaSolaVez) {
  struct Caso {
    const char* nombre;
    const char* global;
    const char* granTotal;
  };
  const std::vector<Caso> casos = {
      {"sin descuento del documento", "0", "23"},
      {"con descuento del documento", "3", "20"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    sql(QStringLiteral("DELETE FROM Documentos"));
    impresora_->impresos.clear();
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    EXPECT_TRUE(intento(e, abortar, M(c.global)));
    ASSERT_EQ(impresora_->impresos.size(), 1u);
    const EncabezadoVenta& h = impresora_->impresos[0].Encabezado;
    EXPECT_EQ(h.SubTotal, M("25"));
    EXPECT_EQ(h.Descuentos, M("2"));
    EXPECT_EQ(h.OtroDescuento, M(c.global));
    EXPECT_EQ(h.GranTotal, M(c.granTotal));
    EXPECT_EQ(encabezado_.GranTotal, M(c.granTotal));
  }
}

// Right 174 issues invoices and 409 credit notes, checked for the walk-in
// customer and for any other; a refusal prints nothing and stops retrying.
TEST_P(EmisionFiscal, LosDerechosDeEmitirValenParaCadaCliente) {
  struct Caso {
    const char* cliente;
    bool notaCredito;
    bool concedido;
  };
  const std::vector<Caso> casos = {
      {"DEF", false, true}, {"DEF", false, false}, {"C1", false, true}, {"C1", false, false},
      {"DEF", true, true},  {"DEF", true, false},  {"C1", true, true},  {"C1", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.cliente) + (c.notaCredito ? " nota de crédito" : " factura") +
                 (c.concedido ? " concedido" : " negado"));
    idVenta_ = nuevaVenta(c.cliente);
    encabezado_.idVenta = idVenta_;
    encabezado_.idCliente = QString::fromLatin1(c.cliente);
    encabezado_.idVentaAfectada = c.notaCredito ? idVenta_ : 0;
    lineas_.Limpiar();
    if (c.notaCredito)
      agregar("A", "-1", "10", "0");
    else
      agregar("A", "1", "10", "0");
    const qint32 derecho = c.notaCredito ? 409 : 174;
    entorno_->concedidos = c.concedido ? std::set<qint32>{derecho} : std::set<qint32>{};
    entorno_->consultados.clear();
    impresora_->impresos.clear();
    guion_.limpiar();
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    EXPECT_TRUE(intento(e, abortar));
    EXPECT_EQ(entorno_->consultados, std::vector<qint32>{derecho});
    EXPECT_EQ(impresora_->impresos.size(), c.concedido ? 1u : 0u);
    EXPECT_EQ(documentos(), c.concedido ? 1 : 0);
    EXPECT_EQ(abortar, !c.concedido);
    if (!c.concedido) {
      ASSERT_EQ(guion_.preguntas().size(), 1u);
    } else {
      EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(),
                c.notaCredito ? 6 : 0);
    }
  }
}

// The retry loop: the paper advice after the first two failures, the
// user's choice from the third, an abort ends it at once.
TEST_P(EmisionFiscal, ElCicloAconsejaYLuegoPreguntaHastaQueElUsuarioAborte) {
  {
    SCOPED_TRACE("dos fallas y luego imprime");
    impresora_->salidas = {Salida::Falla, Salida::Falla, Salida::Imprime};
    EmisionFiscalVenta e = emision();
    Monto global;
    EXPECT_TRUE(e.EmitirDocumentoFiscal(idVenta_, global, QString(), encabezado_, lineas_, {}));
    EXPECT_EQ(impresora_->impresos.size(), 3u);
    ASSERT_EQ(guion_.preguntas().size(), 2u);
    EXPECT_EQ(guion_.preguntas()[0].titulo, QStringLiteral("Reintentar Impresión fiscal"));
    ASSERT_EQ(bitacora_.size(), 2u);
    EXPECT_EQ(bitacora_[1].texto, QStringLiteral("Error al intentar emitir documento fiscal. Intento 2"));
    EXPECT_EQ(documentos(), 1);
  }
  sql(QStringLiteral("DELETE FROM Documentos"));
  {
    SCOPED_TRACE("tres fallas, una vez más, otra falla y aborta");
    impresora_->impresos.clear();
    impresora_->salidas = {Salida::Falla, Salida::Falla, Salida::Falla, Salida::Falla};
    guion_.limpiar();
    bitacora_.clear();
    guion_.responder(vb::OK).responder(vb::OK).responder(vb::Yes).responder(vb::No);
    EmisionFiscalVenta e = emision();
    Monto global;
    EXPECT_FALSE(e.EmitirDocumentoFiscal(idVenta_, global, QString(), encabezado_, lineas_, {}));
    EXPECT_EQ(impresora_->impresos.size(), 4u);
    ASSERT_EQ(guion_.preguntas().size(), 4u);
    EXPECT_EQ(guion_.preguntas()[3].titulo, QStringLiteral("No se pudo emitir impresión fiscal. (Intentos: 4)"));
    EXPECT_EQ(bitacora_.size(), 4u);
    EXPECT_EQ(documentos(), 0);
  }
  {
    SCOPED_TRACE("un descuento global que la impresora no admite aborta sin imprimir");
    impresora_->impresos.clear();
    impresora_->permiteDescuento = false;
    guion_.limpiar();
    bitacora_.clear();
    EmisionFiscalVenta e = emision();
    Monto global = M("1");
    EXPECT_FALSE(e.EmitirDocumentoFiscal(idVenta_, global, QString(), encabezado_, lineas_, {}));
    EXPECT_TRUE(impresora_->impresos.empty());
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_EQ(guion_.preguntas()[0].texto, QStringLiteral("Esta impresora fiscal no soporta descuentos globales"));
    ASSERT_EQ(bitacora_.size(), 1u);
    EXPECT_EQ(bitacora_[0].tipo, 1);
    EXPECT_EQ(bitacora_[0].texto,
              QStringLiteral("Error al intentar emitir documento fiscal después de 1 intentos."));
  }
}

// A document the printer refuses for good (an electronic invoice that
// cannot be made: a wrong password, a missing setting) is told once with
// the printer's own reason, never retried, and the sale keeps no document;
// the fiscal queue server logs it instead of asking anybody.
TEST_P(EmisionFiscal, UnRechazoDefinitivoSeDiceConSuMotivo) {
  const QString motivo = QStringLiteral("No se pudo abrir el archivo de clave privada KEY: la contraseña no es correcta.");
  struct Caso {
    const char* nombre;
    qint32 tipo;
    bool servidorCola;
    const char* inicio;  // of the message shown; empty: logged only
  } casos[] = {
      {"el CFDI", 5, false, "No se pudo generar el CFDI de la venta"},
      {"otra impresora", 1, false, "No se pudo emitir el documento fiscal de la venta"},
      {"en la cola", 5, true, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    impresora_->impresos.clear();
    impresora_->tipo = c.tipo;
    impresora_->salidas = {Salida::Falla};
    impresora_->motivo = motivo;
    impresora_->reintentable = false;
    guion_.limpiar();
    bitacora_.clear();
    EmisionFiscalVenta e = emision();
    Monto global;
    EmisionFiscalVenta::Opciones op;
    op.ServidorCola = c.servidorCola;
    EXPECT_FALSE(e.EmitirDocumentoFiscal(idVenta_, global, QString(), encabezado_, lineas_, op));
    EXPECT_EQ(impresora_->impresos.size(), 1u);
    const QString esperado = EmisionFiscalVenta::TextoNoEmitido(c.tipo, idVenta_, motivo);
    EXPECT_TRUE(esperado.contains(motivo) && esperado.contains(QString::number(idVenta_)));
    if (*c.inicio) {
      ASSERT_EQ(guion_.preguntas().size(), 1u);
      EXPECT_EQ(guion_.preguntas()[0].texto, esperado);
      EXPECT_TRUE(esperado.startsWith(QString::fromUtf8(c.inicio)));
    } else {
      EXPECT_TRUE(guion_.preguntas().empty());
      EXPECT_TRUE(std::any_of(bitacora_.begin(), bitacora_.end(), [&](const Linea& l) { return l.texto == esperado; }));
    }
    EXPECT_EQ(documentos(), 0);
    EXPECT_EQ(pendientes(), 0);
  }
  // Without a reason of its own nothing more is said than before.
  impresora_->impresos.clear();
  impresora_->salidas = {Salida::Falla};
  impresora_->motivo.clear();
  guion_.limpiar();
  EmisionFiscalVenta e = emision();
  Monto global;
  EXPECT_FALSE(e.EmitirDocumentoFiscal(idVenta_, global, QString(), encabezado_, lineas_, {}));
  EXPECT_TRUE(guion_.preguntas().empty());
}

// A printer that gives no number: the stored counter's next, or the
// user's when the counter says to ask; a failed print of a printer that
// does not number itself makes the next one asked.
TEST_P(EmisionFiscal, SinNumeroDeLaImpresoraSeTomaDelContadorOSePregunta) {
  impresora_->daNumero = false;
  impresora_->sabeUltimo = false;
  {
    SCOPED_TRACE("del contador");
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    EXPECT_TRUE(intento(e, abortar));
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(), 101);
    EXPECT_EQ(contador(), 101);
  }
  {
    SCOPED_TRACE("falla sin numeración propia y el siguiente se pregunta");
    idVenta_ = nuevaVenta("C1");
    encabezado_.idVenta = idVenta_;
    impresora_->automatico = false;
    impresora_->salidas = {Salida::Falla};
    impresora_->impresos.clear();
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    EXPECT_FALSE(intento(e, abortar));
    EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarProximo FROM CorrelativosIF WHERE SerialIF = 'IF-01' AND Tipo = 0"))
                  .toInt(),
              1);
    guion_.responderTexto(QStringLiteral("250"));
    EXPECT_TRUE(intento(e, abortar));
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(), 250);
    EXPECT_EQ(contador(), 250);
    EXPECT_EQ(valor(QStringLiteral("SELECT SolicitarProximo FROM CorrelativosIF WHERE SerialIF = 'IF-01' AND Tipo = 0"))
                  .toInt(),
              0)
        << "the typed number was not taken as confirmed";
  }
  {
    // No serial, no counter: the number is always asked, the event says
    // so, and no row shared by every such printer is made.
    SCOPED_TRACE("impresora sin serial");
    SeguridadGrabada seguridad;
    idVenta_ = nuevaVenta("C1");
    encabezado_.idVenta = idVenta_;
    impresora_->serial = QStringLiteral("  ");
    impresora_->salidas.clear();
    impresora_->automatico = true;
    EmisionFiscalVenta e = emision();
    bool abortar = false;
    guion_.responderTexto(QStringLiteral("31"));
    EXPECT_TRUE(intento(e, abortar));
    EXPECT_EQ(valor(QStringLiteral("SELECT Numero FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(), 31);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM CorrelativosIF WHERE SerialIF <> 'IF-01'")).toInt(), 0);
    bool corm = false;
    for (const auto& ev : seguridad.eventos()) corm = corm || ev.codigo == QStringLiteral("CORM");
    EXPECT_TRUE(corm);
  }
}

// Until the printer drivers and the issued documents are installed, their
// fallbacks: no printer prints nothing and stops; no registration keeps
// the printed document pending.
TEST_P(EmisionFiscal, SinImpresoraNiRegistroInstaladosNadaSePierde) {
  {
    SCOPED_TRACE("sin impresora");
    EmisionFiscalVenta e(db_, entorno_);
    e.Esperar = [](int) {};
    bool abortar = false;
    EXPECT_FALSE(intento(e, abortar));
    EXPECT_TRUE(abortar);
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_TRUE(guion_.preguntas()[0].texto.contains(QStringLiteral("no está disponible")));
    EXPECT_EQ(pendientes(), 0);
    EXPECT_EQ(documentos(), 0);
  }
  {
    SCOPED_TRACE("sin registro");
    EmisionFiscalVenta e(db_, entorno_, impresora_);
    e.Esperar = [](int) {};
    e.RegistrarMensaje = [](int, const QString&) {};
    bool abortar = false;
    EXPECT_FALSE(intento(e, abortar));
    EXPECT_EQ(e.UltimoEstado(), Estado::ImpresoSinRegistrar);
    EXPECT_EQ(impresora_->impresos.size(), 1u);
    EXPECT_EQ(pendientes(), 1);
    EXPECT_EQ(documentos(), 0);
  }
}

// The annulment credit note of an annulled sale: only once, never of a
// return; the lines and the document discount are turned over first.
TEST_P(EmisionFiscal, LaNotaDeCreditoDeAnulacionSoloUnaVez) {
  struct Caso {
    const char* nombre;
    bool anulada;
    bool conNotaCredito;
    bool resultado;
    size_t impresos;
  };
  const std::vector<Caso> casos = {
      {"anulada sin nota: se imprime invertida", true, false, true, 1},
      {"anulada con nota: se niega antes de imprimir", true, true, false, 0},
      {"no anulada: se niega", false, false, false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    idVenta_ = nuevaVenta("C1");
    encabezado_.idVenta = idVenta_;
    encabezado_.idVentaAfectada = idVenta_;
    encabezado_.GranTotal = M("23");
    lineas_.Limpiar();
    agregar("A", "2", "10", "1");
    if (c.anulada) sql(QStringLiteral("UPDATE Ventas SET Anulado = 1 WHERE idVenta = %1").arg(idVenta_));
    if (c.conNotaCredito)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 6, 5)").arg(idVenta_));
    impresora_->impresos.clear();
    guion_.limpiar();
    EmisionFiscalVenta e = emision();
    Monto global = M("1");
    EmisionFiscalVenta::Opciones op;
    op.ParaAnular = true;
    EXPECT_EQ(e.EmitirDocumentoFiscal(idVenta_, global, QString(), encabezado_, lineas_, op), c.resultado);
    ASSERT_EQ(impresora_->impresos.size(), c.impresos);
    if (c.impresos) {
      const auto& p = impresora_->impresos[0];
      EXPECT_TRUE(p.EsNotaDeCreditoPorAnulacion);
      EXPECT_EQ(global, M("-1"));
      EXPECT_EQ(p.Encabezado.OtroDescuento, M("-1"));
      EXPECT_EQ(p.Encabezado.Descuentos, M("-2"));
      EXPECT_EQ(p.Encabezado.GranTotal, M("-17"));
      EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt(), 6);
    } else {
      EXPECT_EQ(guion_.preguntas().size(), 1u);
      EXPECT_EQ(global, M("1"));
    }
  }
}

// An electronic invoice goes to be stamped only once its document is
// committed, and never when the document could not be registered: a stamp
// at the provider for a document that rolled back could not be taken back.
class TimbradoGrabado : public ITimbradoCFDI {
 public:
  explicit TimbradoGrabado(clsDB& db) : db_(db) { PrestarServicio<ITimbradoCFDI>(this); }
  ~TimbradoGrabado() override { RegistroServicios::RetirarSiEs<ITimbradoCFDI>(this); }
  bool TimbrarCFDIDocumento(qint32 idFactura, QString&) override {
    llamadas.push_back({idFactura, db_.NivelTransaccion()});
    return true;
  }
  std::vector<std::pair<qint32, int>> llamadas;  // document, transaction level at the call

 private:
  clsDB& db_;
};

TEST_P(EmisionFiscal, UnCFDISeTimbraSoloTrasConfirmarSuDocumento) {
  TimbradoGrabado timbrado(db_);
  impresora_->timbrar = true;
  // The driver's file stored with the document, inside its transaction.
  registro_->alEscribir = [this] {
    sql(QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo) SELECT MAX(idFactura), 'CFDIV32' FROM "
                       "Documentos"));
  };
  registro_->fallas = 5;
  registro_->escribeYFalla = true;
  EmisionFiscalVenta e = emision();
  bool abortar = false;
  EXPECT_FALSE(intento(e, abortar));
  EXPECT_TRUE(timbrado.llamadas.empty()) << "a document rolled back is never stamped";
  registro_->fallas = 0;
  EXPECT_TRUE(intento(e, abortar));
  ASSERT_EQ(timbrado.llamadas.size(), 1u);
  EXPECT_EQ(timbrado.llamadas[0].first,
            valor(QStringLiteral("SELECT idFactura FROM Documentos WHERE idVenta = %1").arg(idVenta_)).toInt());
  EXPECT_EQ(timbrado.llamadas[0].second, 0) << "after the commit";
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EmisionFiscal);
