// The menu board a point receives from the service, on each engine: the
// prices of the point's own inventory replaced (other inventories keep
// theirs), buttons, exclusions and exit board replaced, the stamp "MBACT"
// taken from the answer, the preferred price list set where the item has a
// price in it; and any failure (a missing part, a record or statement that
// cannot be saved, a station killed half way) leaves every one of them as
// it was.
#include <functional>
#include <tuple>

#include "../respuestas/PruebaRespuestas.h"
#include "EstacionMatable.h"
#include "clsDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ManejadoresRespuestaCliente.h"
#include "intercambio/MenuBoardVWEB.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "numeros/Monto.h"

namespace {

QString campo(const char* nombre, const char* tipo, const QString& valor) {
  return QStringLiteral("<%1 t=\"%2\">%3</%1>").arg(QLatin1String(nombre), QLatin1String(tipo), valor);
}

QString boton(int id, const QString& item, const QString& lista) {
  return QStringLiteral("<Pos03Botones>") + campo("idCategoria", "int", QString::number(id)) +
         campo("idAmbiente", "nvarchar", QStringLiteral("AMB")) +
         campo("Nombre", "nvarchar", QStringLiteral("B%1").arg(id)) +
         (item.isNull() ? QString() : campo("idItem", "nvarchar", item)) + campo("idLista", "nvarchar", lista) +
         QStringLiteral("</Pos03Botones>");
}

QString oculto(int id, bool salida) {
  return QStringLiteral("<Pos03Ocultos>") + campo("idCategoria", "int", QString::number(id)) +
         campo("idAmbiente", "nvarchar", QStringLiteral("AMB")) +
         campo("Salida", "bit", salida ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("</Pos03Ocultos>");
}

QString lineaSalida(int id, const QString& item) {
  return QStringLiteral("<SalidaBotones>") + campo("idCategoria", "int", QString::number(id)) +
         campo("idItem", "nvarchar", item) + QStringLiteral("</SalidaBotones>");
}

// The parts of a board answer; a null part is left out of the answer.
struct Tablero {
  QString lista, predata, menu, fecha, ocultarMenu, ocultarSalida, salida;

  QString cuerpo() const {
    QString c;
    const auto parte = [&c](const char* nombre, const QString& contenido) {
      if (!contenido.isNull())
        c += QStringLiteral("<%1>").arg(QLatin1String(nombre)) + contenido +
             QStringLiteral("</%1>").arg(QLatin1String(nombre));
    };
    parte("listapreferida", lista);
    parte("predata", predata);
    parte("menuboard", menu);
    parte("fechamb", fecha);
    parte("ocultarmenuboard", ocultarMenu);
    parte("ocultarsalidaboard", ocultarSalida);
    parte("salidaboard", salida);
    return c;
  }
};

class MenuBoard : public PruebaRespuestas {
 protected:
  void SetUp() override {
    PruebaRespuestas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The station of this area, under its own daily login.
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("menuboard"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);

    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('OTRO', 'otro')");
    sql("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('PREF', 'preferida')");
    for (const char* i : {"A", "B", "C"}) {
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'x')").arg(QLatin1String(i)));
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('%1', 'DEF')").arg(QLatin1String(i)));
    }
    // The board the point has before each answer.
    for (const auto& [inv, lista, item, precio] :
         {std::tuple{inventario_, "DEF", "A", 5}, std::tuple{inventario_, "DEF", "B", 6},
          std::tuple{QStringLiteral("OTRO"), "DEF", "A", 7}, std::tuple{QStringLiteral("OTRO"), "PREF", "B", 8}})
      sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('%1', "
                         "'%2', '%3', 'DEF', 'DEF', %4)")
              .arg(inv, QLatin1String(lista), QLatin1String(item))
              .arg(precio));
    sql("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Nombre, idItem, idLista) VALUES (1, 'AMB', 'vieja', "
        "NULL, 'DEF')");
    sql("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Nombre, idItem, idLista) VALUES (2, 'AMB', 'vieja', 'A', "
        "'DEF')");
    sql("INSERT INTO Pos03Ocultos (idCategoria, idAmbiente, Salida) VALUES (1, 'AMB', 0)");
    sql("INSERT INTO Pos03Ocultos (idCategoria, idAmbiente, Salida) VALUES (2, 'AMB', 1)");
    sql("INSERT INTO SalidaBotones (idCategoria, idItem) VALUES (1, 'A')");
    sql("DELETE FROM Valores WHERE idVariable = 'MBACT'");
    sql("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('MBACT', 0, '202001010000', 0)");
  }

  // A whole board: the service's list "SRVL" is the point's "PREF"; item A
  // has a price in it for the point's inventory, B only in another.
  Tablero tablero() const {
    const auto precio = [this](const char* lista, const char* item, const char* valor) {
      return QStringLiteral("<Precios>") + campo("Inv", "nvarchar", inventario_) +
             campo("idLista", "nvarchar", QLatin1String(lista)) + campo("idItem", "nvarchar", QLatin1String(item)) +
             campo("idUnidad", "nvarchar", QStringLiteral("DEF")) +
             campo("ItemCapaCodigo", "nvarchar", QStringLiteral("DEF")) +
             campo("Precio", "money", QLatin1String(valor)) + campo("Exento", "bit", QStringLiteral("1")) +
             QStringLiteral("</Precios>");
    };
    Tablero t;
    t.lista = QStringLiteral("SRVL");
    t.predata = QStringLiteral("<___AliasListaDePrecios><a>SRVL</a><b>PREF</b></___AliasListaDePrecios>") +
                precio("DEF", "A", "10") + precio("SRVL", "A", "11") + precio("DEF", "C", "12");
    t.menu = boton(10, QString(), QStringLiteral("DEF")) + boton(11, QStringLiteral("A"), QStringLiteral("DEF")) +
             boton(12, QStringLiteral("B"), QStringLiteral("DEF")) +
             boton(13, QStringLiteral("C"), QStringLiteral("DEF"));
    t.fecha = QStringLiteral("202701011200");
    t.ocultarMenu = oculto(11, false);
    t.ocultarSalida = oculto(12, true);
    t.salida = lineaSalida(20, QStringLiteral("A")) + lineaSalida(21, QStringLiteral("B"));
    return t;
  }

  QByteArray xml(const Tablero& t) const {
    Respuesta r;
    r.tipo = QStringLiteral("2");
    r.cuerpo = t.cuerpo();
    r.version = QStringLiteral("<Major>0</Major><Minor>0</Minor><Revision>0</Revision>");
    return r.xml();
  }

  // Applied as the exchange client applies an answer over TLS.
  ResultadoRespuestaVWEB aplicar(clsDB& db, const QByteArray& respuesta) const {
    ContextoConexionVWEB contexto;
    contexto.compania = contexto.sede = QStringLiteral("DEF");
    contexto.inventario = inventario_;
    contexto.iva = Monto::desdeDiezmilesimas(1200);
    contexto.usuario = QStringLiteral("ANA");
    ProcesadorRespuestaCliente procesador(db, contexto);
    DocumentoRespuesta documento;
    if (!documento.Cargar(respuesta)) return {};
    SolicitudRespuestaVWEB solicitud;
    solicitud.respuesta = &documento;
    solicitud.compania = solicitud.sede = QStringLiteral("DEF");
    solicitud.inventario = inventario_;
    solicitud.servidor = QStringLiteral("nube.prueba");
    solicitud.puerto = 443;
    return procesador.Procesar(solicitud);
  }
  ResultadoRespuestaVWEB aplicar(const Tablero& t) { return aplicar(db_, xml(t)); }

  QString filas(const char* consulta) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QString::fromUtf8(consulta))) << consulta;
    QStringList l;
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("-") : q.value(i).toString());
      l << f.join(QLatin1Char('|'));
    }
    return l.join(QLatin1Char(' '));
  }
  // Everything a board answer changes.
  QString estado() {
    return filas("SELECT Inv, idLista, idItem, Precio FROM Precios ORDER BY Inv, idLista, idItem") +
           QStringLiteral(" / ") +
           filas("SELECT idCategoria, idItem, idLista, Nombre FROM Pos03Botones ORDER BY idCategoria") +
           QStringLiteral(" / ") +
           filas("SELECT idCategoria, idAmbiente, Salida FROM Pos03Ocultos ORDER BY idCategoria, Salida") +
           QStringLiteral(" / ") + filas("SELECT idCategoria, idItem FROM SalidaBotones ORDER BY idCategoria") +
           QStringLiteral(" / ") + filas("SELECT ValorTexto FROM Valores WHERE idVariable = 'MBACT'");
  }
  QString listaDe(int boton) {
    return valor(QStringLiteral("SELECT idLista FROM Pos03Botones WHERE idCategoria = %1").arg(boton)).toString();
  }
  void quitarFalla(const QString& tabla, const QString& operacion) {
    sql(QStringLiteral("DROP TRIGGER falla_") + tabla + QLatin1Char('_') + operacion);
  }
};

TEST_P(MenuBoard, ElTableroDelServicioReemplazaElDelPunto) {
  // A button the board brings again keeps what hangs on it here (its tags);
  // a button the board no longer has goes, and its tags with it.
  sql("INSERT INTO Pos03Botones (idCategoria, idAmbiente, Nombre, idItem, idLista) VALUES (11, 'AMB', 'vieja', 'A', "
      "'DEF')");
  sql("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (11, 'BAR', 'AMB')");
  sql("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (2, 'BAR', 'AMB')");
  const ResultadoRespuestaVWEB r = aplicar(tablero());
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // The point's inventory has the prices the board brought, no other; the
  // other inventory keeps its own.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Precios WHERE Inv = '") + inventario_ + QLatin1Char('\'')), 3);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Precios WHERE Inv = '") + inventario_ +
                   QStringLiteral("' AND idItem = 'B'")),
            0);
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Precio FROM Precios WHERE Inv = '") + inventario_ +
                                      QStringLiteral("' AND idLista = 'PREF' AND idItem = 'A'")))
                .value_or(Monto())
                .toString(),
            QStringLiteral("11"));
  EXPECT_EQ(numero("SELECT COUNT(*) FROM Precios WHERE Inv = 'OTRO'"), 2);
  EXPECT_EQ(filas("SELECT idCategoria FROM Pos03Botones ORDER BY idCategoria"), QStringLiteral("10 11 12 13"));
  EXPECT_EQ(filas("SELECT idCategoria, Tag FROM Pos03Botones_Tags ORDER BY idCategoria"), QStringLiteral("11|BAR"));
  EXPECT_EQ(filas("SELECT idCategoria, Salida FROM Pos03Ocultos ORDER BY idCategoria"), QStringLiteral("11|0 12|1"));
  EXPECT_EQ(filas("SELECT idCategoria, idItem FROM SalidaBotones ORDER BY idCategoria"), QStringLiteral("20|A 21|B"));
  EXPECT_EQ(valor("SELECT ValorTexto FROM Valores WHERE idVariable = 'MBACT'").toString(),
            QStringLiteral("202701011200"));
  // The preferred list, translated, only where the item has a price in it
  // for the point's inventory; the folder is never touched.
  EXPECT_EQ(listaDe(11), QStringLiteral("PREF"));
  EXPECT_EQ(listaDe(12), QStringLiteral("DEF"));
  EXPECT_EQ(listaDe(13), QStringLiteral("DEF"));
  EXPECT_EQ(listaDe(10), QStringLiteral("DEF"));
  for (const char* paso : {"Cargar Exclusiones Menú Board de Salida (1)", "Cargar Exclusiones Menú Board (1)",
                           "Cargar Botones Menu Board (4) ...OK", "Cargar Renglones Menú Board Salida (2) ...OK"})
    EXPECT_TRUE(r.actividad.contains(QString::fromUtf8(paso))) << paso << "\n" << r.actividad.toStdString();

  // Without a preferred list and without exclusion lists: nothing excluded,
  // every button keeps the list it came with.
  Tablero sinLista = tablero();
  sinLista.lista = QString();
  sinLista.ocultarMenu = sinLista.ocultarSalida = QString();
  const ResultadoRespuestaVWEB s = aplicar(sinLista);
  ASSERT_TRUE(s.resultadoTransaccion) << s.actividad.toStdString();
  EXPECT_EQ(numero("SELECT COUNT(*) FROM Pos03Ocultos"), 0);
  EXPECT_EQ(listaDe(11), QStringLiteral("DEF"));
}

TEST_P(MenuBoard, SinLaTablaDelTableroDeSalida) {
  // A database without the exit board's table: a board that brings lines
  // for it fails whole; one whose exit board is empty applies.
  sql("DROP TABLE SalidaBotones");
  const ResultadoRespuestaVWEB conLineas = aplicar(tablero());
  EXPECT_FALSE(conLineas.resultadoTransaccion);
  EXPECT_TRUE(conLineas.actividad.contains(QStringLiteral("no existe"))) << conLineas.actividad.toStdString();
  EXPECT_EQ(filas("SELECT idCategoria FROM Pos03Botones ORDER BY idCategoria"), QStringLiteral("1 2"));
  EXPECT_EQ(valor("SELECT ValorTexto FROM Valores WHERE idVariable = 'MBACT'").toString(),
            QStringLiteral("202001010000"));
  Tablero sinLineas = tablero();
  sinLineas.salida = QStringLiteral("");
  const ResultadoRespuestaVWEB r = aplicar(sinLineas);
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_EQ(filas("SELECT idCategoria FROM Pos03Botones ORDER BY idCategoria"), QStringLiteral("10 11 12 13"));
  EXPECT_EQ(valor("SELECT ValorTexto FROM Valores WHERE idVariable = 'MBACT'").toString(),
            QStringLiteral("202701011200"));
}

struct CasoFalla {
  const char* nombre;
  std::function<void(Tablero&)> cambiar;
  // What the activity says of the failure.
  const char* motivo;
  // A table whose changes of that kind fail during the answer.
  const char* tablaFalla = nullptr;
  const char* operacionFalla = nullptr;
};

TEST_P(MenuBoard, CualquierFallaDejaElTableroComoEstaba) {
  const auto igual = [](Tablero&) {};
  const CasoFalla casos[] = {
      {"sin fechamb", [](Tablero& t) { t.fecha = QString(); }, "no trae fechamb"},
      {"sin menuboard", [](Tablero& t) { t.menu = QString(); }, "no trae menuboard"},
      {"sin salidaboard", [](Tablero& t) { t.salida = QString(); }, "no trae salidaboard"},
      {"datos iniciales que fallan",
       [](Tablero& t) { t.predata += QStringLiteral("<Clientes><idCliente t=\"nvarchar\">X</idCliente></Clientes>"); },
       "La tabla Clientes no se puede recibir"},
      {"un botón que no se guarda", igual, "Error al guardar un registro de Pos03Botones", "Pos03Botones", "INSERT"},
      {"una exclusión que no se guarda", igual, "Error al guardar un registro de Pos03Ocultos", "Pos03Ocultos",
       "INSERT"},
      {"una línea de salida que no se guarda", igual, "Error al guardar un registro de SalidaBotones", "SalidaBotones",
       "INSERT"},
      {"la fecha que no se guarda", igual, "No se pudo guardar la fecha del Menú Board", "Valores", "INSERT"},
      {"la lista preferida que no se asigna", igual, "No se pudo asignar la lista de precios preferida", "Pos03Botones",
       "UPDATE"},
  };
  const QString antes = estado();
  for (const CasoFalla& c : casos) {
    SCOPED_TRACE(c.nombre);
    Tablero t = tablero();
    c.cambiar(t);
    if (c.tablaFalla) fallarCambiosDe(QLatin1String(c.tablaFalla), QLatin1String(c.operacionFalla));
    const ResultadoRespuestaVWEB r = aplicar(t);
    if (c.tablaFalla) quitarFalla(QLatin1String(c.tablaFalla), QLatin1String(c.operacionFalla));
    EXPECT_FALSE(r.resultadoTransaccion);
    EXPECT_TRUE(r.actividad.contains(QString::fromUtf8(c.motivo), Qt::CaseInsensitive)) << r.actividad.toStdString();
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(estado().toStdString(), antes.toStdString());
  }
  // The same board applies once nothing stands in its way.
  EXPECT_TRUE(aplicar(tablero()).resultadoTransaccion);
}

TEST_P(MenuBoard, UnaEstacionMuertaAMitadDelTableroNoDejaNada) {
  const QString antes = estado();
  const QByteArray respuesta = xml(tablero());
  EstacionMatable matable;
  ASSERT_TRUE(matable.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
    // The station's own daily login; killed with the whole board written,
    // before the answer's commit.
    QSqlDatabase conexion;
    QString nombre, error;
    if (!estacion_.Conectar(conexion, nombre, error)) return;
    clsDB db;
    db.Conexion(conexion);
    ManejadoresRespuestaCliente::Registrar(MenuBoardVWEB::Accion(), [&](SincronizacionXML& r) {
      if (MenuBoardVWEB::RecibirMenuBoard(r)) detenerse();
      return false;
    });
    aplicar(db, respuesta);
  }));
  ASSERT_TRUE(matable.MatarAlDetenerse());
  EXPECT_EQ(estado().toStdString(), antes.toStdString());
  const ResultadoRespuestaVWEB r = aplicar(db_, respuesta);
  EXPECT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_EQ(valor("SELECT ValorTexto FROM Valores WHERE idVariable = 'MBACT'").toString(),
            QStringLiteral("202701011200"));
}

VELMORA_EN_CADA_MOTOR(MenuBoard);

}  // namespace
