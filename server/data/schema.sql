-- Run at every start. Times are milliseconds since 1970, in UTC.
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
PRAGMA foreign_keys = ON;
PRAGMA secure_delete = ON;

BEGIN;

CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    identity TEXT NOT NULL UNIQUE,
    login_type TEXT NOT NULL,
    email TEXT NOT NULL COLLATE NOCASE,
    device_id TEXT NOT NULL,
    age INTEGER NOT NULL,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    refer_code TEXT NOT NULL UNIQUE COLLATE NOCASE,
    mobile TEXT NOT NULL DEFAULT '',
    cash_id TEXT NOT NULL DEFAULT '',
    picture TEXT NOT NULL DEFAULT '',
    language TEXT NOT NULL DEFAULT '',
    coins INTEGER NOT NULL DEFAULT 0,
    keys INTEGER NOT NULL DEFAULT 0,
    shields INTEGER NOT NULL DEFAULT 0,
    blasters INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL,
    daily_day INTEGER NOT NULL DEFAULT 0, -- the day of the calendar that was collected last
    daily_time INTEGER NOT NULL DEFAULT 0,
    free_spin_time INTEGER NOT NULL DEFAULT 0,
    ad_spin_time INTEGER NOT NULL DEFAULT 0,
    wall_ads INTEGER NOT NULL DEFAULT 0, -- offers of the ad wall claimed in the window of wall_ads_time
    wall_ads_time INTEGER NOT NULL DEFAULT 0,
    ads_watched INTEGER NOT NULL DEFAULT 0,
    followed INTEGER NOT NULL DEFAULT 0,
    exclusive_avatar INTEGER NOT NULL DEFAULT 0,
    referred INTEGER NOT NULL DEFAULT 0
);

-- Whatever belongs to an account goes with it.

CREATE TABLE IF NOT EXISTS tokens (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    digest TEXT NOT NULL UNIQUE
);

CREATE TABLE IF NOT EXISTS ledger (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    reason TEXT NOT NULL,
    coins INTEGER NOT NULL,
    keys INTEGER NOT NULL,
    shields INTEGER NOT NULL,
    blasters INTEGER NOT NULL,
    time INTEGER NOT NULL
);

-- What a player did with an entry of the catalogue, by its id: how often it was claimed and when
-- last, and whether it is unlocked. What comes again in each period compares the time.
CREATE TABLE IF NOT EXISTS claims (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    item TEXT NOT NULL,
    count INTEGER NOT NULL DEFAULT 0,
    time INTEGER NOT NULL DEFAULT 0,
    unlocked INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, item)
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS runs (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    environment TEXT NOT NULL,
    score INTEGER NOT NULL,
    coins INTEGER NOT NULL,
    shields INTEGER NOT NULL,
    magnets INTEGER NOT NULL,
    seconds INTEGER NOT NULL,
    in_contest INTEGER NOT NULL,
    doubled INTEGER NOT NULL DEFAULT 0,
    time INTEGER NOT NULL,
    record_id TEXT, -- the game's id for the record, which is paid once
    double_id TEXT, -- and for the one that doubled it
    UNIQUE (account, record_id)
);

CREATE TABLE IF NOT EXISTS contest_entries (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    contest INTEGER NOT NULL,
    score INTEGER NOT NULL,
    continuing INTEGER NOT NULL DEFAULT 0, -- the next record adds to the score
    prize_paid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (account, contest)
);

CREATE TABLE IF NOT EXISTS gift_cards (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    card TEXT NOT NULL, -- the catalogue's entry when it was bought, with its codes, as JSON
    time INTEGER NOT NULL
);

-- Coins that have left a wallet for a match that is not settled yet.
CREATE TABLE IF NOT EXISTS stakes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    fee INTEGER NOT NULL
);

-- One row for each player of a finished match.
CREATE TABLE IF NOT EXISTS match_results (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    opponent TEXT REFERENCES accounts ON DELETE SET NULL,
    result TEXT NOT NULL CHECK (result IN ('WIN', 'LOST', 'DRAW')),
    time INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS inbox (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    title TEXT NOT NULL,
    message TEXT NOT NULL,
    viewed INTEGER NOT NULL DEFAULT 0,
    time INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS devices (
    push_token TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE
);

CREATE TABLE IF NOT EXISTS pushes (
    id INTEGER PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    message TEXT NOT NULL,
    time INTEGER NOT NULL
);

CREATE TABLE IF NOT EXISTS uploads (
    account TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
    name TEXT NOT NULL UNIQUE,
    png_base64 TEXT NOT NULL
);

-- The classic score server knows devices, not accounts.
CREATE TABLE IF NOT EXISTS classic_scores (
    device TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    avatar TEXT NOT NULL,
    country TEXT NOT NULL,
    score INTEGER NOT NULL,
    wins INTEGER NOT NULL,
    losses INTEGER NOT NULL,
    fails INTEGER NOT NULL
);

COMMIT;
